/*
 * Checks a chain of positioning steps and then simulates the motion through them as points of
 * speed over time. CheckSteps fixes the first step and Run starts there, so the order is
 * ResetSimulation, CheckSteps, Run. For a step, Run loads it with its two neighbours, splits its
 * distance into ramp up, constant speed and ramp down, and plots those parts in that order. Time,
 * speed and position are members that carry over from phase to phase and step to step, so a change
 * in one phase shifts what follows.
 */
#include "rivo/dialogs/ProfileSimCalc.h"

#include <cmath>

#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoAxisProfileStepData.h"

namespace {

constexpr int kPatternEnd = 0;
constexpr int kPatternStop = 1;
constexpr int kPatternPass = 2;
// The largest 32-bit unsigned value; PlotConstPhase caps its count here because converting a
// larger double to DWORD is undefined.
constexpr double kMaxConstCount = 4294967295.0;

} // namespace

void CProfileSimCalc::ResetSimulation() {
    m_dTime = m_dSpeed = m_dAccDist = m_dConstDist = m_dDecDist = 0.0;
    m_dPosition = m_dDistance = m_dAccTime = m_dAccRate = m_dIntercept = m_dSpeedLimit = 0.0;
    m_nSkipAcc = m_nSkipConst = m_nSkipDec = 0;
    m_nPassCount = 0;
    m_nAxis = 3;
    m_nCurStep = m_nFirstStep = 0;
    m_nDirection = 0;
    m_dMaxSpeed = 0.0;
    for (StructSimStepInfo& s : m_steps)
        s = StructSimStepInfo();
    m_dUnitScale = 1.0;
    m_points.clear();
}

// A step the profile lacks reads as a new one; nothing past the last step is read.
CRivoAxisProfileStepData CProfileSimCalc::ReadStep(const CRivoAxisProfileData& table, int step) {
    // Step 401, asked for as the neighbour of step 400, reads as step 400 again.
    if (step > kLastStep)
        step = kLastStep;
    // Steps count from 1 but the table counts from 0, so step 400 is entry 399.
    const CRivoAxisProfileStepData* s = table.GetStep(step - 1);
    return s != nullptr ? *s : CRivoAxisProfileStepData();
}

StructSimStepInfo CProfileSimCalc::ToInfo(const CRivoAxisProfileStepData& step,
                                          const CRivoAxisBasicParam& axis) {
    StructSimStepInfo info;
    info.Speed = static_cast<double>(step.GetSpeed());
    info.Position = static_cast<double>(step.GetPosition());
    info.Coordinate = step.GetCoordinate();
    info.Flag1 = step.GetFlag1();
    info.Pattern = step.GetPattern();
    info.Flag0 = step.GetFlag0();
    info.AccDecNo = step.GetAccDecNo();
    info.AccDecTime = static_cast<double>(axis.GetAccDecTime(info.AccDecNo));
    return info;
}

// Walks the steps from `step` until a pattern-0 step, an early end or a failure. The first
// condition that applies decides the message, so the order of the tests matters.
CProfileSimCalc::CheckResult CProfileSimCalc::CheckSteps(const CRivoAxisProfileData& table,
                                                         const CRivoAxisBasicParam& axis, int step,
                                                         UINT& text) {
    text = 0;
    m_nFirstStep = m_nCurStep = step;
    int n = step;
    double sum = 0.0;
    // Each pass moves on one step or ends, and step 400 either ends or fails the pattern-0 test.
    for (int pass = 0; pass < kLastStep; ++pass) {
        const StructSimStepInfo cur = ToInfo(ReadStep(table, n), axis);
        const StructSimStepInfo next = ToInfo(ReadStep(table, n + 1), axis);
        m_dMaxSpeed = cur.Speed > next.Speed ? cur.Speed : next.Speed;
        // Coordinate 0 makes the position an absolute target, otherwise it is added to the sum: an
        // absolute 100 followed by a relative 50 gives 150.
        sum = cur.Coordinate == 0 ? cur.Position : sum + cur.Position;
        BOOL ends = FALSE;
        for (int s = n; s <= kLastStep && !ends; ++s)
            ends = ReadStep(table, s).GetPattern() == kPatternEnd;
        if (!ends)
            text = kTextNoEnd;
        else if (cur.Flag0 == 1)
            text = kTextFlag0;
        else if (cur.Speed == 0.0)
            text = kTextNoSpeed;
        else if (axis.GetSpeedLimit() == 0 || cur.AccDecTime == 0.0)
            text = kTextNoRate;
        if (text != 0)
            return CheckFailed;
        if (cur.Flag1 == 1 && cur.Pattern == kPatternStop)
            return CheckEarly;
        // Between two pass steps the target may not turn back. With a sum of 150, an absolute 120
        // next fails and an absolute 150 passes; a relative step fails below 0.
        if (cur.Pattern == kPatternPass && next.Pattern == kPatternPass &&
            ((next.Coordinate == 0 && sum > next.Position) ||
             (next.Coordinate == 1 && next.Position < 0.0))) {
            text = kTextGoesBack;
            return CheckFailed;
        }
        if (cur.Pattern == kPatternEnd)
            break;
        if (n < kLastStep)
            ++n;
    }
    return CheckComplete;
}

// FALSE comes after the third return to the first step. The pass count is not cleared here, so a
// new run depends on ResetSimulation.
BOOL CProfileSimCalc::Run(const CRivoAxisProfileData& table, const CRivoAxisBasicParam& axis, UINT& text) {
    text = 0;
    const WORD unit = axis.GetUnit();
    // The scale enters each distance formula: in 1 ms a speed of 600 covers 0.6 at scale 1.0 and
    // 1.0 at scale 5/3.
    m_dUnitScale = unit >= 1 && unit <= 3 ? 5.0 / 3.0 : 1.0;
    while (m_nPassCount <= 2) {
        if (!SimulateStep(table, axis, text))
            return TRUE;
        const StructSimStepInfo& c = m_steps[1];
        if (c.Pattern == kPatternEnd)
            return TRUE;
        // Starts again at the first checked step, with time, speed and position running on, so the
        // repeats follow each other on the time axis.
        if (c.Pattern == kPatternStop && c.Flag0 == 1) {
            m_nCurStep = m_nFirstStep;
            ++m_nPassCount;
        } else if (m_nCurStep >= kLastStep) {
            return TRUE;
        } else {
            ++m_nCurStep;
        }
    }
    return FALSE;
}

// FALSE when the run stops inside the step; `text` then says why.
BOOL CProfileSimCalc::SimulateStep(const CRivoAxisProfileData& table, const CRivoAxisBasicParam& axis,
                                   UINT& text) {
    // Has to come first, because the test below and all phase formulas read the limit and the
    // three records it loads.
    GatherStepData(table, axis);
    // A step the check did not examine may have no rate to ramp with.
    if (m_dSpeedLimit == 0.0 || m_steps[1].AccDecTime == 0.0) {
        text = kTextNoRate;
        return FALSE;
    }
    // A step without distance plots nothing, and the run goes on to the next one.
    if (CalcStepPhases() == 0)
        return TRUE;
    if (!PlotAccelPhase() || !PlotConstPhase() || !PlotDecelPhase()) {
        text = kTextTooManyPoints;
        return FALSE;
    }
    return TRUE;
}

void CProfileSimCalc::GatherStepData(const CRivoAxisProfileData& table, const CRivoAxisBasicParam& axis) {
    m_dSpeedLimit = static_cast<double>(axis.GetSpeedLimit());
    for (int k = 0; k < 3; ++k) {
        const int s = m_nCurStep - 1 + k;
        // Step 1 has no predecessor. The default record has pattern 0, so the step is treated as
        // starting from standstill.
        if (s == 0) {
            m_steps[k] = StructSimStepInfo();
            m_steps[k].AccDecTime = static_cast<double>(axis.GetAccDecTime(0));
        } else {
            m_steps[k] = ToInfo(ReadStep(table, s), axis);
        }
    }
}

// Sets direction, distance and the ramp line, then splits the distance between the phases and
// moves the position. It returns 0 before any of the split when there is no distance.
int CProfileSimCalc::CalcStepPhases() {
    const StructSimStepInfo& p0 = m_steps[0];
    const StructSimStepInfo& c = m_steps[1];
    const StructSimStepInfo& n = m_steps[2];
    if (c.Coordinate == 0)
        m_nDirection = m_dPosition > c.Position ? 1 : 0;
    else
        m_nDirection = c.Position <= -1.0 ? 1 : 0;
    m_dDistance = c.Coordinate == 0 ? std::fabs(c.Position - m_dPosition) : std::fabs(c.Position);
    if (m_dDistance == 0.0)
        return 0;
    const double d = m_dDistance;
    // The ramp time is the time from zero to the speed limit: a limit of 1000 and a time of 500 ms
    // give 2 per ms.
    m_dAccRate = m_dSpeedLimit / c.AccDecTime;
    // A slower step after a pass step needs a falling line; the negative rate keeps the ramp time
    // positive, as 300 to 100 at -2 takes 100 ms.
    if (m_dSpeed > c.Speed && p0.Pattern == kPatternPass)
        m_dAccRate = -m_dAccRate;
    // The ramp is the line speed = rate * time + intercept through the current point. From speed 0
    // at 1000 ms with rate 2 the intercept is -2000, so 400 is reached at 1200 ms and the ramp
    // time is 200.
    m_dIntercept = m_dSpeed - m_dAccRate * m_dTime;
    m_dAccTime = (c.Speed - m_dIntercept) / m_dAccRate - m_dTime;
    // Mean speed times time, with 0.0005 joining the half and the 0.001 for ms. At scale 1.0,
    // going from 200 to 400 in 100 ms covers 30.
    if (p0.Pattern == kPatternPass)
        m_dAccDist = 0.0005 * m_dAccTime * (c.Speed + m_dSpeed) * m_dUnitScale;
    else
        m_dAccDist = 0.0005 * m_dAccTime * c.Speed * m_dUnitScale;
    if (OnPhasesCalculated)
        OnPhasesCalculated();

    m_nSkipAcc = m_nSkipConst = m_nSkipDec = 0;
    if (c.Pattern != kPatternPass && p0.Pattern == kPatternPass) {
        // If even braking from the previous step's speed needs more than the distance, there is no
        // room to accelerate and the whole step becomes the ramp down.
        if (2 * m_dAccDist > d && CalcDecelDistance(p0) > d) {
            m_nSkipAcc = 1;
            m_dAccDist = 0.0;
            m_nSkipConst = 1;
            m_dConstDist = 0.0;
            m_dDecDist = d;
        } else if (2 * m_dAccDist >= d) {
            SplitRamps(d);
        } else {
            m_dDecDist = CalcDecelDistance(c);
            m_dConstDist = d - (m_dAccDist + m_dDecDist);
        }
    } else if (c.Pattern != kPatternPass) {
        if (2 * m_dAccDist > d) {
            SplitRamps(d);
        } else {
            m_dDecDist = m_dAccDist;
            m_dConstDist = d - (m_dAccDist + m_dDecDist);
        }
    } else if (m_dAccDist > d) {
        // The ramp fills the whole distance, so the step's speed may not be reached, and the next
        // step continues from the speed that was.
        m_dAccDist = d;
        m_nSkipConst = 1;
        m_dConstDist = 0.0;
        m_nSkipDec = 1;
        m_dDecDist = 0.0;
    } else {
        m_dConstDist = d - m_dAccDist;
        m_nSkipDec = 1;
        m_dDecDist = 0.0;
        if (n.Pattern != kPatternPass && CheckNextStepStop(m_dAccDist + m_dConstDist + m_dDecDist)) {
            m_nSkipDec = 0;
            m_dDecDist = CalcDecelDistance(c);
            m_dConstDist = d - m_dAccDist - m_dDecDist;
        }
    }
    // In each branch above the three parts add up to the distance, so the position moves by the
    // full step even where the plotted points, taken at whole milliseconds, fall short.
    const double travelled = m_dAccDist + m_dConstDist + m_dDecDist;
    m_dPosition = m_nDirection == 1 ? m_dPosition - travelled : m_dPosition + travelled;
    return 1;
}

void CProfileSimCalc::SplitRamps(double distance) {
    m_dAccDist = 0.5 * distance;
    m_nSkipConst = 1;
    m_dConstDist = 0.0;
    m_dDecDist = 0.5 * distance;
}

// The time terms cancel and leave t = v / ak, the time to brake from v to zero. For v = 400 and ak
// = 2 that is 200 ms and a distance of 40 at scale 1.0. The guard avoids a division by zero, as
// the previous step can be passed in and SimulateStep tests the current one.
double CProfileSimCalc::CalcDecelDistance(const StructSimStepInfo& step) const {
    if (step.AccDecTime == 0.0 || m_dSpeedLimit == 0.0)
        return 0.0;
    const double v = step.Speed;
    const double ak = m_dSpeedLimit / step.AccDecTime;
    const double bk = v - ak * m_dTime;
    const double t = (v - bk) / ak - (-bk) / ak;
    return t * v * 0.5 * 0.001 * m_dUnitScale;
}

BOOL CProfileSimCalc::CheckNextStepStop(double distance) const {
    const StructSimStepInfo& c = m_steps[1];
    if (m_steps[2].Coordinate == 0)
        return distance > c.Position;
    return c.Position <= -1.0 || c.Position == 0.0;
}

BOOL CProfileSimCalc::PlotAccelPhase() {
    if (m_nSkipAcc == 1)
        return TRUE;
    const StructSimStepInfo& c = m_steps[1];
    const BOOL fromPass = m_steps[0].Pattern == kPatternPass;
    const double t0 = m_dTime;
    const double v0 = m_dSpeed;
    while (c.Speed > m_dSpeed) {
        m_dSpeed = m_dAccRate * m_dTime + m_dIntercept;
        // Clamping to the exact speed also ends the loop: at 3 per ms towards 100, the value after
        // 99 would be 102 and becomes 100.
        if (m_dSpeed > c.Speed)
            m_dSpeed = c.Speed;
        const double d = fromPass ? 0.0005 * (m_dSpeed + v0) * (m_dTime - t0) * m_dUnitScale
                                  : 0.5 * m_dSpeed * (m_dTime - t0) * 0.001 * m_dUnitScale;
        if (d > m_dAccDist)
            break;
        if (!AddPoint(m_dTime, m_nDirection == 1 ? -m_dSpeed : m_dSpeed))
            return FALSE;
        m_dTime = m_dTime + 1.0;
    }
    return TRUE;
}

BOOL CProfileSimCalc::PlotConstPhase() {
    if (m_nSkipConst == 1)
        return TRUE;
    const double t0 = m_dTime;
    m_dSpeed = m_steps[1].Speed;
    // The extra millisecond serves to measure the distance covered in 1 ms; the time is set to the
    // real end of the phase below. A distance of 100.1 at 0.4 per ms gives 250.25, cut to 250 ms.
    m_dTime = m_dTime + 1.0;
    const double d1 = (m_dTime - t0) * m_dSpeed * 0.001 * m_dUnitScale;
    const double q = m_dConstDist / d1;
    // No count for a distance the ramps used up, nor beyond what 32 bits hold.
    double count = 0.0;
    if (q >= kMaxConstCount)
        count = kMaxConstCount;
    else if (q > 0.0)
        count = static_cast<double>(static_cast<DWORD>(q));
    const double tEnd = t0 + count;
    const double v = m_nDirection == 1 ? -m_dSpeed : m_dSpeed;
    if (!AddPoint(t0, v) || !AddPoint(tEnd, v))
        return FALSE;
    m_dTime = tEnd;
    return TRUE;
}

BOOL CProfileSimCalc::PlotDecelPhase() {
    if (m_nSkipDec == 1)
        return TRUE;
    const double t0 = m_dTime;
    const double v0 = m_dSpeed;
    const double ad = -m_dSpeedLimit / m_steps[1].AccDecTime;
    const double bd = m_dSpeed - ad * m_dTime;
    while (m_dSpeed != 0.0) {
        // Computed afresh from the line each time, so the sign change for reverse travel below
        // does not build up.
        m_dSpeed = ad * m_dTime + bd;
        if (m_nDirection == 1)
            m_dSpeed = -m_dSpeed;
        const double signedSpeed = m_dSpeed;
        // Past zero the speed becomes exactly 0.0, which the loop condition needs to stop: at 3
        // per ms, 1 is followed by -2, which turns into 0.
        if (m_nDirection == 0 ? m_dSpeed < 0.0 : m_dSpeed > 0.0)
            m_dSpeed = 0.0;
        const double d = 0.0005 * (v0 + signedSpeed) * (m_dTime - t0) * m_dUnitScale;
        if (d > m_dDecDist)
            return AddPoint(m_dTime, 0.0);
        if (!AddPoint(m_dTime, m_dSpeed))
            return FALSE;
        m_dTime = m_dTime + 1.0;
    }
    return TRUE;
}

// FALSE at the point limit passes through the phase methods to SimulateStep, which ends the run
// with its message and keeps the points so far.
BOOL CProfileSimCalc::AddPoint(double x, double y) {
    if (m_points.size() >= kMaxPoints)
        return FALSE;
    m_points.push_back({x, y});
    return TRUE;
}
