// The run of one Rivo axis through its positioning steps, as the profile simulation page plots
// it: the check of the steps before a run and the speed over time (ms), one point per simulated
// millisecond on a ramp and two per constant phase. Free of windows, so that the page only
// moves its fields and the plot.
#pragma once

#include <functional>
#include <vector>

#include "win/WinTypes.h"

class CRivoAxisProfileData;
class CRivoAxisProfileStepData;
class CRivoAxisBasicParam;

// One step as the simulation sees it.
struct StructSimStepInfo {
    double Speed = 0.0;
    double Position = 0.0;
    double AccDecTime = 0.0;
    int Coordinate = 0;
    int Flag1 = 0;
    int Pattern = 0;
    int Flag0 = 0;
    int AccDecNo = 0;
};

struct SimPoint {
    double x;
    double y;
};

class CProfileSimCalc {
  public:
    static constexpr int kLastStep = 400;
    static constexpr size_t kMaxPoints = 2000000;
    // Texts a check or a run ends with.
    static constexpr UINT kTextTooManyPoints = 15191;
    static constexpr UINT kTextNoRate = 15194;
    static constexpr UINT kTextNoEnd = 15195;
    static constexpr UINT kTextFlag0 = 15196;
    static constexpr UINT kTextNoSpeed = 15197;
    static constexpr UINT kTextGoesBack = 15198;

    enum CheckResult { CheckFailed, CheckEarly, CheckComplete };

    void ResetSimulation();

    // The passes of the check from step `step` (1 .. 400); on failure `text` names the message.
    CheckResult CheckSteps(const CRivoAxisProfileData& table, const CRivoAxisBasicParam& axis, int step,
                           UINT& text);

    // The run from the first step of the check. TRUE when the run ended so that the time axis
    // is to be scaled (a pattern-0 end, the last step, or a stop); `text` is the stop's message
    // or 0. The points stay until the next reset.
    BOOL Run(const CRivoAxisProfileData& table, const CRivoAxisBasicParam& axis, UINT& text);

    const std::vector<SimPoint>& GetPoints() const { return m_points; }
    double GetTime() const { return m_dTime; }
    double GetPosition() const { return m_dPosition; }
    double GetMaxSpeed() const { return m_dMaxSpeed; }
    int GetPassCount() const { return m_nPassCount; }
    int GetAxis() const { return m_nAxis; }
    void SetAxis(int axis) { m_nAxis = axis; }

    // Called where the phases of a step are known, before its distances are split.
    std::function<void()> OnPhasesCalculated;

  private:
    static CRivoAxisProfileStepData ReadStep(const CRivoAxisProfileData& table, int step);
    static StructSimStepInfo ToInfo(const CRivoAxisProfileStepData& step, const CRivoAxisBasicParam& axis);

    BOOL SimulateStep(const CRivoAxisProfileData& table, const CRivoAxisBasicParam& axis, UINT& text);
    void GatherStepData(const CRivoAxisProfileData& table, const CRivoAxisBasicParam& axis);
    int CalcStepPhases();
    // Half the distance to each ramp, no constant phase.
    void SplitRamps(double distance);
    double CalcDecelDistance(const StructSimStepInfo& step) const;
    BOOL CheckNextStepStop(double distance) const;
    BOOL PlotAccelPhase();
    BOOL PlotConstPhase();
    BOOL PlotDecelPhase();
    BOOL AddPoint(double x, double y);

    double m_dTime = 0.0;
    double m_dSpeed = 0.0;
    double m_dAccDist = 0.0;
    double m_dConstDist = 0.0;
    double m_dDecDist = 0.0;
    double m_dPosition = 0.0;
    double m_dDistance = 0.0;
    double m_dAccTime = 0.0;
    double m_dAccRate = 0.0;
    double m_dIntercept = 0.0;
    double m_dSpeedLimit = 0.0;
    int m_nSkipAcc = 0;
    int m_nSkipConst = 0;
    int m_nSkipDec = 0;
    int m_nPassCount = 0;
    int m_nAxis = 3;
    int m_nCurStep = 0;
    int m_nFirstStep = 0;
    int m_nDirection = 0;
    double m_dMaxSpeed = 0.0;
    StructSimStepInfo m_steps[3];
    // Distance travelled in one ms per unit of speed beyond the 0.001 of pulses: 1.0 on a pulse
    // axis, 5/3 where speeds are stored per minute and positions in finer units.
    double m_dUnitScale = 1.0;
    std::vector<SimPoint> m_points;
};
