/*
 * Derives the line's lengths and bearing afresh from the stored points at each call.
 */
#include "MeasureLine.h"

#include "GreatCircle.h"

double CMeasureLine::TotalMetres() const
{
    double metres = 0.0;
    for (std::size_t i = 1; i < m_points.size(); ++i)
        metres += GreatCircleMetres(m_points[i - 1], m_points[i]);
    return metres;
}

double CMeasureLine::LastLegMetres() const
{
    // The size is unsigned, so with one point size() - 2 would wrap round.
    if (m_points.size() < 2)
        return 0.0;
    return GreatCircleMetres(m_points[m_points.size() - 2], m_points.back());
}

double CMeasureLine::LastLegBearingDegrees() const
{
    if (m_points.size() < 2)
        return 0.0;
    // This is the bearing at the leg's start; along the arc it generally changes.
    return InitialBearingDegrees(m_points[m_points.size() - 2], m_points.back());
}
