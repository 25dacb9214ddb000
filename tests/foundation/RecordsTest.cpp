/*
 * Checks that plain records survive copying, and that the host services answer and record calls as
 * the library relies on. The status bar and help logs outlive a single test, so they are cleared
 * before their entries are counted.
 */
#include <gtest/gtest.h>

#include "TovanDuzozEvad.h"
#include "testing/HostStandIn.h"

TEST(PlcCodeRecords, CopyAndAssignCarryEveryValue) {
    CQuarnPLCCode a;
    EXPECT_EQ(a.m_strCode, "");
    a.m_strCode = "LD X0";
    a.m_nValue1 = 7;
    a.m_nValue2 = -9;
    CQuarnPLCCode b(a);
    CQuarnPLCCode c;
    // Assigning from a copy-constructed object covers both operations: a value lost in either is
    // missing here.
    c = b;
    EXPECT_EQ(c.m_strCode, "LD X0");
    EXPECT_EQ(c.m_nValue1, 7);
    EXPECT_EQ(c.m_nValue2, -9);

    // Zero-initialized, so the values later found in y can only come from the assignment.
    CQuarnCode x{}, y{};
    x.m_Data[0] = 3;
    x.m_Data[36] = 0x44;
    y = x;
    EXPECT_EQ(y.m_Data[0], 3);
    EXPECT_EQ(y.m_Data[36], 0x44);

    CQuarnCommandType p{}, q{};
    p.m_dwValues[18] = 99;
    q = p;
    EXPECT_EQ(q.m_dwValues[18], 99u);
}

TEST(HostServices, CheckBasicInitValueAcceptsDecimalLiteralsInRange) {
    CDeviceInterface dev;
    struct Case {
        const char* text;
        int accepted;
    };
    // 1e308 lies below the largest double, about 1.8e308, and 1e309 above it. 1.7e-320 is
    // subnormal yet accepted. Hexadecimal, inf and nan are forms strtod would take, but they are
    // refused here.
    for (const Case& c : {Case{"1.5", 1}, Case{"-2", 1}, Case{"+3.", 1}, Case{"1e308", 1},
                          Case{"1.7e-320", 1}, Case{"1e309", 0}, Case{"abc", 0}, Case{"1.2.3", 0},
                          Case{"0x10", 0}, Case{"", 0}, Case{"1e", 0}, Case{"inf", 0}, Case{"nan", 0}})
        EXPECT_EQ(dev.CheckBasicInitValue("LREAL", c.text, 0) != 0, c.accepted != 0) << c.text;
    // The type name counts too: "-2" passes as LREAL, while "1" yields 0 as INT.
    EXPECT_EQ(dev.CheckBasicInitValue("INT", "1", 0), 0);
}

TEST(HostServices, StatusBarAndHelpAreRecorded) {
    hoststandin::ClearStatusBarLog();
    SetStatusBarText(0, "0 .. 100");
    SetStatusBarText(0, "");
    EXPECT_EQ(hoststandin::GetStatusBarLog().size(), 2u);
    EXPECT_EQ(hoststandin::GetStatusBarText(0), "");
    hoststandin::ClearHelpRequests();
    EXPECT_EQ(CZephContextHelp::ShowContextHelp("", POINT{3, 4}), 1);
    ASSERT_EQ(hoststandin::GetHelpRequests().size(), 1u);
    EXPECT_EQ(hoststandin::GetHelpRequests()[0].point.y, 4);
}

TEST(HostServices, ModuleConfigurationRecordsWhatTheLibraryTells) {
    CModuleConfig cfg;
    cfg.AxisNum = 4;
    CModuleBasicInfo* info = cfg.GetModuleBasicInfo();
    info->SetName("M1");
    // Rename moves the current name, M1, to the previous one before M2 takes its place.
    info->Rename("M2");
    EXPECT_EQ(info->GetPrevName(), "M1");
    EXPECT_EQ(info->GetName(), "M2");
    info->SetEditBit(1);
    cfg.SetAxisUnitEditBit(1, 0);
    EXPECT_EQ(info->GetEditBit(), 1);
    EXPECT_EQ(cfg.GetAxisUnitEditFlag(), 0);
    info->SetModuleClass(0x105, 0);
    EXPECT_EQ(info->GetModuleClassFromModuleType(0x105), 0);
    CSlaveManager slaves;
    slaves.AddRealAxis(2, 0, 3, 2);
    // With one axis added, 1 finds nothing and 2 finds it, so the lookup goes by number and not by
    // position.
    EXPECT_EQ(slaves.GetNthAxisData(1), nullptr);
    ASSERT_NE(slaves.GetNthAxisData(2), nullptr);
    EXPECT_EQ(slaves.GetNthAxisData(2)->GetServoInfo()->GetPrevNodeAddress(), 2);
}
