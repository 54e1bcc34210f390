/*
 * Drives the history as a list with a present position: Start sets the first placement, Record
 * adds one after the present, and Back and Forward move along the list and give the placement
 * reached, or nothing at either end.
 */
#include "map/PlacementHistory.h"

#include <gtest/gtest.h>

namespace {

// The first two fields stay fixed, so the scale alone tells one step from another.
CMapPlacement AtScale(double metresPerPixel)
{
    return {0.25, -0.5, metresPerPixel};
}

TEST(PlacementHistory, StepsBackAndForwardThroughWhatWasRecorded)
{
    CPlacementHistory history;
    history.Start(AtScale(1000.0));
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_FALSE(history.Back());
    history.Record(AtScale(500.0));
    history.Record(AtScale(250.0));

    EXPECT_EQ(history.Back(), AtScale(500.0));
    EXPECT_EQ(history.Back(), AtScale(1000.0));
    EXPECT_FALSE(history.Back());
    EXPECT_EQ(history.Forward(), AtScale(500.0));
    EXPECT_EQ(history.Forward(), AtScale(250.0));
    EXPECT_FALSE(history.Forward());
}

TEST(PlacementHistory, ANewStepAfterGoingBackDropsTheStepsAhead)
{
    CPlacementHistory history;
    history.Start(AtScale(1000.0));
    history.Record(AtScale(500.0));
    history.Record(AtScale(250.0));
    ASSERT_TRUE(history.Back());
    history.Record(AtScale(2000.0));
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(history.Back(), AtScale(500.0));
    EXPECT_EQ(history.Forward(), AtScale(2000.0));
}

TEST(PlacementHistory, APlacementEqualToThePresentOneIsNoStep)
{
    CPlacementHistory history;
    history.Start(AtScale(1000.0));
    history.Record(AtScale(1000.0));
    EXPECT_FALSE(history.CanGoBack());
    history.Record(AtScale(500.0));
    history.Record(AtScale(500.0));
    // The second 500 added no step, so one Back already reaches 1000.
    EXPECT_EQ(history.Back(), AtScale(1000.0));
    EXPECT_FALSE(history.CanGoBack());
}

TEST(PlacementHistory, KeepsFiftyStepsBehindThePresent)
{
    CPlacementHistory history;
    history.Start(AtScale(0.0));
    for (int step = 1; step <= 60; ++step)
        history.Record(AtScale(step));
    // Placements 0 to 60 went in and 60 is the present one, so the fifty kept behind it are 59
    // down to 10; 0 to 9 have been dropped.
    for (int step = 59; step >= 10; --step)
        EXPECT_EQ(history.Back(), AtScale(step));
    EXPECT_FALSE(history.Back());
}

TEST(PlacementHistory, StartForgetsEverything)
{
    CPlacementHistory history;
    history.Record(AtScale(500.0));
    history.Start(AtScale(250.0));
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_FALSE(history.CanGoForward());
    history.Record(AtScale(125.0));
    EXPECT_EQ(history.Back(), AtScale(250.0));
}

} // namespace
