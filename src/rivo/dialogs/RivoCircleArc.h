// The geometry of the circular-interpolation simulation: the circle through a start, an end and
// a third point (or about a given centre), its checks, and what the plot shows of it. Angles are
// kept in degrees, 0 to 360, counted counter-clockwise from the positive X direction; the arc is
// walked in radians, one point per 0.01 rad.
#pragma once

#include <vector>

#include "win/WinTypes.h"

class CRivoCircleArc {
  public:
    static constexpr UINT IDS_RADIUS_TOO_LARGE = 6205;
    static constexpr UINT IDS_POINTS_EQUAL = 6206;
    static constexpr UINT IDS_POINTS_IN_LINE = 6207;
    static constexpr UINT IDS_CENTRE_ON_END = 6208;
    static constexpr UINT IDS_RADII_DIFFER = 6209;

    struct Point {
        double x = 0.0;
        double y = 0.0;
    };

    // What one computation keeps; in centre mode the third point is the computed centre.
    struct ResultSet {
        Point start;
        Point end;
        Point third;
        double startAngle = 0.0;
        double endAngle = 0.0;
        double thirdAngle = 0.0;
        double radius = 0.0;
        double centreX = 0.0;
        double centreY = 0.0;
    };

    struct Plot {
        double xSpan = 0.0;
        double xMin = 0.0;
        double ySpan = 0.0;
        double yMin = 0.0;
        Point startLabel;
        Point endLabel;
        std::vector<Point> points;
    };

    // Mode 0 is three-point, 1 centre; direction 0 clockwise, 1 counter-clockwise.
    double GetMode() const { return m_dMode; }
    void SetMode(double mode) { m_dMode = mode; }
    double GetDirection() const { return m_dDirection; }
    void SetDirection(double direction) { m_dDirection = direction; }
    const ResultSet& GetResult(int mode) const { return mode == 0 ? m_ThreePoint : m_Centre; }

    // Computes the circle for the current mode; 0, or the message that refuses the input.
    // In three-point mode *pFoundDirection gets the direction the points give (-1 for none);
    // the stored direction stays as it is.
    UINT Calc(Point s, Point e, Point m, int* pFoundDirection);
    // What the plot shows of the current mode's result. FALSE when nothing is to be shown:
    // *pMessage then holds 6205 for a radius that cannot be drawn, else 0.
    BOOL MakePlot(Plot* pPlot, UINT* pMessage) const;

    // The angle in degrees of the offset (dx, dy) on a circle of radius r.
    static double Angle(double dx, double dy, double r);

  private:
    UINT CalcThreePoint(Point s, Point e, Point m, int* pFoundDirection);
    UINT CalcCentre(Point s, Point e, Point m);

    double m_dMode = 0.0;
    double m_dDirection = 0.0;
    ResultSet m_ThreePoint;
    ResultSet m_Centre;
};
