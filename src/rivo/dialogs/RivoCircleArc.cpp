/*
 * Works out a circle from given points, then turns it into the bounds, label places and points of
 * a plot. Calc picks the computation by m_dMode, and that computation stores its result in
 * m_ThreePoint or m_Centre after its checks have passed. MakePlot reads the result belonging to
 * the mode set at that time, so Calc has to succeed in that mode first. A refused input leaves the
 * earlier result in place, and MakePlot would still draw it.
 */
#include "rivo/dialogs/RivoCircleArc.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kStep = 0.01;
constexpr double kRadiusTolerance = 3000.0;
// This is 2 to the power 31; a radius of exactly this size still passes MakePlot's test.
constexpr double kLargestRadius = 2147483648.0;
constexpr double kMargin = 0.15;

bool Same(CRivoCircleArc::Point a, CRivoCircleArc::Point b) {
    return a.x == b.x && a.y == b.y;
}

double Square(double v) {
    return v * v;
}

double ToRadians(double degrees) {
    return degrees * kPi / 180.0;
}

} // namespace

// The signs of dx and dy pick the quadrant, because asin and acos of |dy / r| give no more than 0
// to 90. With r = 5, (-3, 4) gives acos(0.8) + 90 = 126.87 and (3, -4) gives acos(0.8) + 270 =
// 306.87.
double CRivoCircleArc::Angle(double dx, double dy, double r) {
    double q = std::fabs(dy / r);
    // A point a little off the circle would otherwise give no angle at all.
    if (q > 1.0)
        q = 1.0;
    if (dx > 0.0 && dy == 0.0)
        return 0.0;
    if (dx > 0.0 && dy > 0.0)
        return std::asin(q) * 180.0 / kPi;
    if (dx == 0.0 && dy > 0.0)
        return 90.0;
    if (dx < 0.0 && dy > 0.0)
        return std::acos(q) * 180.0 / kPi + 90.0;
    if (dx < 0.0 && dy == 0.0)
        return 180.0;
    if (dx < 0.0 && dy < 0.0)
        return std::asin(q) * 180.0 / kPi + 180.0;
    if (dx == 0.0 && dy < 0.0)
        return 270.0;
    if (dx > 0.0 && dy < 0.0)
        return std::acos(q) * 180.0 / kPi + 270.0;
    // An offset of (0, 0) has no direction. Comparisons with the NaN are false, so it yields
    // neither a found direction nor an arc.
    return NAN;
}

UINT CRivoCircleArc::Calc(Point s, Point e, Point m, int* pFoundDirection) {
    // Set before the mode is looked at, so a refusal and centre mode both report -1.
    if (pFoundDirection != nullptr)
        *pFoundDirection = -1;
    if (m_dMode == 0.0)
        return CalcThreePoint(s, e, m, pFoundDirection);
    if (m_dMode == 1.0)
        return CalcCentre(s, e, m);
    return 0;
}

UINT CRivoCircleArc::CalcThreePoint(Point s, Point e, Point m, int* pFoundDirection) {
    if (Same(s, e) || Same(s, m) || Same(e, m))
        return IDS_POINTS_EQUAL;
    if ((s.x == e.x && e.x == m.x) || (s.y == e.y && e.y == m.y))
        return IDS_POINTS_IN_LINE;

    // The centre is where the perpendicular bisectors of two chords meet: s = (2, 0), e = (0, 0),
    // m = (1, 1) give k1 = k2 = dn = -2 and the centre (1, 0). If dn is 0 the centre is not
    // finite; the radii then differ by NaN, which passes the tolerance test, and MakePlot turns
    // the radius down.
    const double k1 = e.y * e.y - m.y * m.y + e.x * e.x - m.x * m.x;
    const double k2 = m.y * m.y - s.y * s.y + m.x * m.x - s.x * s.x;
    const double dn = (s.x - m.x) * (e.y - m.y) - (m.x - e.x) * (m.y - s.y);
    const double cx = ((m.y - s.y) * k1 - (e.y - m.y) * k2) / (2.0 * dn);
    const double cy = ((s.x - m.x) * k1 - (m.x - e.x) * k2) / (2.0 * dn);

    const double rs = std::sqrt(Square(s.x - cx) + Square(s.y - cy));
    const double re = std::sqrt(Square(e.x - cx) + Square(e.y - cy));
    const double r = (rs + re) / 2.0;
    if (std::fabs(rs - re) > kRadiusTolerance)
        return IDS_RADII_DIFFER;

    const double ts = Angle(s.x - cx, s.y - cy, r);
    const double te = Angle(e.x - cx, e.y - cy, r);
    const double tm = Angle(m.x - cx, m.y - cy, r);

    // The third point decides the way round. Angles of 0, 180 and 90 for s, e and m put it between
    // the ends going upward, hence 1; equal end angles leave -1.
    if (pFoundDirection != nullptr && ts != te) {
        if (ts > te) {
            if (te < tm && tm < ts)
                *pFoundDirection = 0;
            else if (tm > ts || tm < te)
                *pFoundDirection = 1;
        } else if (te > ts) {
            if (ts < tm && tm < te)
                *pFoundDirection = 1;
            else if (tm > te || tm < ts)
                *pFoundDirection = 0;
        }
    }

    m_ThreePoint = ResultSet{s, e, m, ts, te, tm, r, cx, cy};
    return 0;
}

UINT CRivoCircleArc::CalcCentre(Point s, Point e, Point m) {
    if (Same(m, s) || Same(m, e))
        return IDS_CENTRE_ON_END;

    const double r =
        std::sqrt((Square(m.x - s.x) + Square(m.y - s.y) + (Square(m.x - e.x) + Square(m.y - e.y))) / 2.0);

    Point centre = m;
    // Equal ends have no chord to divide by, so the given centre stays, and MakePlot later draws a
    // full turn.
    if (!Same(s, e)) {
        const double chord2 = Square(s.x - e.x) + Square(e.y - s.y);
        // Rounding may take the radicand a hair below zero for a centre on the chord.
        double radicand = r * r / chord2 - 0.25;
        if (radicand < 0.0)
            radicand = 0.0;
        // k is the centre's distance from the chord's midpoint, divided by the chord length. For s
        // = (5, 0), e = (-5, 0), m = (1, 0), r squared is 26, the radicand 0.01 and k 0.1; the
        // centre moves to (0, 1), equally far from both ends.
        const double k = std::sqrt(radicand);
        const double signX = m.x >= (s.x + e.x) / 2.0 ? 1.0 : -1.0;
        const double signY = m.y >= (e.y + s.y) / 2.0 ? 1.0 : -1.0;
        centre.x = (s.x + e.x) / 2.0 + signX * std::fabs(e.y - s.y) * k;
        centre.y = (e.y + s.y) / 2.0 + signY * std::fabs(s.x - e.x) * k;
    }

    const double ds2 = Square(centre.x - s.x) + Square(centre.y - s.y);
    const double de2 = Square(centre.x - e.x) + Square(centre.y - e.y);
    if (std::fabs(ds2 - de2) > kRadiusTolerance)
        return IDS_RADII_DIFFER;

    const double radius = std::sqrt((ds2 + de2) / 2.0);
    const double ts = Angle(s.x - centre.x, s.y - centre.y, radius);
    const double te = Angle(e.x - centre.x, e.y - centre.y, radius);
    m_Centre = ResultSet{s, e, centre, ts, te, 0.0, radius, centre.x, centre.y};
    return 0;
}

BOOL CRivoCircleArc::MakePlot(Plot* pPlot, UINT* pMessage) const {
    *pMessage = 0;
    if (m_dMode != 0.0 && m_dMode != 1.0)
        return FALSE;
    const bool threePoint = m_dMode == 0.0;
    const ResultSet& res = threePoint ? m_ThreePoint : m_Centre;
    const double r = res.radius;
    // An infinite or undefined radius (points on one slanted line) cannot be drawn either.
    if (!std::isfinite(r) || r > kLargestRadius) {
        *pMessage = IDS_RADIUS_TOO_LARGE;
        return FALSE;
    }

    Plot& plot = *pPlot;
    plot = Plot{};
    // The margin is 15 percent of the radius on each side: r = 100 gives a span of 230 that starts
    // 115 below the centre.
    plot.xSpan = 2.0 * r + 2.0 * r * kMargin;
    plot.xMin = res.centreX - r - kMargin * r;
    plot.ySpan = 2.0 * r + 2.0 * r * kMargin;
    plot.yMin = res.centreY - r - kMargin * r;
    plot.startLabel = Point{res.start.x + 0.1 * res.start.x, res.start.y + 0.15 * res.start.y};
    plot.endLabel = Point{res.end.x + 0.1 * res.end.x, res.end.y - 0.15 * res.end.y};

    const double ts = res.startAngle;
    const double te = res.endAngle;
    const double tm = res.thirdAngle;
    const double s = ToRadians(ts);
    const double e = ToRadians(te);
    const double full = 2.0 * kPi;
    int way = 0; // 1 upward in angle, -1 downward, 0 no arc
    double sweep = 0.0;
    if (threePoint) {
        // The way round comes from the third point here, not from m_dDirection. Equal end angles
        // leave way at 0, so the plot has bounds and labels but no points.
        if (ts > te) {
            const bool down = te < tm && tm < ts;
            way = down ? -1 : 1;
            sweep = down ? s - e : full - s + e;
        } else if (te > ts) {
            const bool up = ts < tm && tm < te;
            way = up ? 1 : -1;
            sweep = up ? e - s : full - e + s;
        }
    } else if (m_dDirection == 0.0 || m_dDirection == 1.0) {
        // From 350 to 10 degrees the counter-clockwise sweep is 360 - 350 + 10 = 20 degrees, the
        // clockwise one 340.
        const bool cw = m_dDirection == 0.0;
        way = cw ? -1 : 1;
        if (ts > te)
            sweep = cw ? s - e : full - s + e;
        else if (te > ts)
            sweep = cw ? full - e + s : e - s;
        else if (ts == te)
            // A full circle is one turn whichever way it runs.
            sweep = full;
        else
            way = 0;
    }

    if (way > 0) {
        // The end of the sweep is not added itself, so the last point can stop up to one step
        // short of it.
        for (double t = s; t < s + sweep; t += kStep)
            plot.points.push_back(Point{res.centreX + r * std::cos(t), res.centreY + r * std::sin(t)});
    } else if (way < 0) {
        for (double t = s; t > s - sweep; t -= kStep)
            plot.points.push_back(Point{res.centreX + r * std::cos(t), res.centreY + r * std::sin(t)});
    }
    return TRUE;
}
