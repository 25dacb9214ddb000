// The document of one motion module's axis groups: a working and a saved container, the
// validity flags of every group and item, and the range rules behind them.
#pragma once

#include "axisgroup/data/AxisGroupManager.h"
#include "foundation/DocumentCopies.h"
#include "mfc/Document.h"
#include "win/Export.h"

class CModuleConfig;
class CMotionDuzozEvadModuleFactory;
class CDC;
class CPrintInfo;
class CAxisGroupParamGridWnd;

class TOVAN_EXPORT CAxisGroupParameterDoc : public CDocument {
    DECLARE_DYNCREATE(CAxisGroupParameterDoc)
  public:
    static constexpr int kGroupCount = 16;
    // Items 1 to 31: the rows of the axis-group grid.
    static constexpr int kItemCount = 31;

    CAxisGroupParameterDoc();
    ~CAxisGroupParameterDoc() override;

    BOOL OnNewDocument() override;
    // The factory is kept for the module's sake, never called.
    void SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuleName(CString name) { m_strModuleName = name; }
    CString GetModuleName() const { return m_strModuleName; }
    void UpdateModuleName();
    CModuleConfig* GetConfig() const { return m_pConfig; }
    // The module's type; 16 without a configuration.
    int GetModuleType();
    void ReleaseParamMemory();

    // The working copy; NULL once the data are released.
    CAxisGroupManager* GetAxisGroupData() const { return m_copies.Working(); }
    void SetAxisGroupData(CAxisGroupManager* source);
    void SetActiveGroupNum(int& number);
    int GetActiveGroupNum() const { return m_nActiveGroup; }
    int GetTotalGroupNum() const { return m_nTotalGroupNum; }
    int GetParamView() const { return m_nParamView; }
    void SetParamView(int view) { m_nParamView = view; }
    void SetUpdateFlag(int modified, int axisUnitFlag);
    BOOL AxisUnitChanged() { return TRUE; }
    BOOL ParameterChanged(UINT) { return TRUE; }

    // The project record under the module's data version (0x402 without a configuration).
    void Serialize(CArchive& ar) override;
    // One group of the working copy by its place 0 to 16; no group there, nothing moves.
    void SerializeFileExportImport(CArchive& ar, int position, int unused, int version);
    BOOL SaveModified() override;

    // Printing through a hidden grid of its own, from GetPageCount until EndPrint. Only the
    // columns of the groups whose bit is set in the mask are printed.
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused, DWORD groupMask);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);
    CAxisGroupParamGridWnd* GetPrintGrid() const { return m_pPrintGrid; }
    int GetPrintScale() const { return m_nPrintScale; }

    // Ranges and validity. Group numbers outside 0 to 15 and items outside 1 to 31 change
    // nothing and read as not valid.
    void GetMinMaxRange(UINT item, UINT groupNumber, double& min, double& max);
    void SetValidDataFlag(int group, int flag);
    void SetValidItemDataFlag(int group, UINT item, int flag);
    int GetValidItemDataFlag(int group, UINT item) const;
    int GetValidDataFlag(int group);
    void CheckSpeedLimitIfViewDisable();
    // A display value to its stored integer: kind 1 speeds, kind 2 positions, rounded to the
    // nearest unit on both sides of zero; a unit without factor leaves the result.
    void MakeInteger(double& value, LONG& result, int kind, int unitCode);
    // Stored bounds to display units; the minimum when `which` is 1, else the maximum.
    double GetMinMax(int kind, LONG& min, LONG& max, DWORD unitCode, int which);

  private:
    int m_nValidGroup[kGroupCount];
    int m_nValidItem[kGroupCount][kItemCount];
    int m_nParamView = 1;
    int m_nActiveGroup = 0;
    int m_nTotalGroupNum = kGroupCount;
    int m_nPrintScale = 0;
    CString m_strModuleName;
    CModuleConfig* m_pConfig = nullptr;
    CDocumentCopies<CAxisGroupManager, &CAxisGroupManager::Copy> m_copies;
    CMotionDuzozEvadModuleFactory* m_pFactory = nullptr;
    CAxisGroupParamGridWnd* m_pPrintGrid = nullptr;
    HINSTANCE m_hPrevResource;
};
