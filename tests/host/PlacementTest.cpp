#include "core/Placement.h"

#include <gtest/gtest.h>

#include <vector>

using core::ScreenPoint;
using core::ScreenRect;

namespace {

// The monitor layouts users have: the launcher opens whole on the one it is started on.
TEST(Placement, TheLauncherOpensCentredOnTheMonitorItIsStartedOn) {
    // One 1280 x 1024 monitor: exactly where centring on the whole desktop put it.
    EXPECT_EQ(core::CentredOn({0, 0, 1280, 1024}, 444, 217), (ScreenPoint{418, 403}));
    // The right one of two side by side, and a portrait monitor beside a wider primary.
    EXPECT_EQ(core::CentredOn({1280, 0, 2560, 1024}, 444, 217), (ScreenPoint{1698, 403}));
    EXPECT_EQ(core::CentredOn({1920, 0, 3360, 2560}, 444, 217), (ScreenPoint{2418, 1171}));
    // Left of the primary, where the desktop starts at a negative x.
    EXPECT_EQ(core::CentredOn({-1024, 0, 0, 768}, 444, 217), (ScreenPoint{-734, 275}));
    // A window larger than the monitor: div truncates toward zero.
    EXPECT_EQ(core::CentredOn({0, 0, 800, 600}, 1001, 601), (ScreenPoint{-100, 0}));
}

TEST(Placement, MovesTheLeastDistanceIntoTheWorkArea) {
    const ScreenRect area{0, 0, 1280, 994}; // a taskbar along the bottom
    // Inside already: unchanged, also touching the edges.
    EXPECT_EQ(core::MovedInside({100, 100, 627, 431}, area), (ScreenRect{100, 100, 627, 431}));
    EXPECT_EQ(core::MovedInside({0, 663, 527, 994}, area), (ScreenRect{0, 663, 527, 994}));
    // Over the top left corner (the About dialog over a launcher there): both ways.
    EXPECT_EQ(core::MovedInside({-42, -53, 485, 278}, area), (ScreenRect{0, 0, 527, 331}));
    // Past one edge only: only that way.
    EXPECT_EQ(core::MovedInside({1000, 300, 1527, 631}, area), (ScreenRect{753, 300, 1280, 631}));
    EXPECT_EQ(core::MovedInside({300, 900, 744, 1117}, area), (ScreenRect{300, 777, 744, 994}));
    // Wholly off it, on another monitor's ground: onto its nearest edge.
    EXPECT_EQ(core::MovedInside({1500, 1200, 1944, 1417}, area), (ScreenRect{836, 777, 1280, 994}));
    // Larger than the area: its title edge stays on the screen.
    EXPECT_EQ(core::MovedInside({-50, -50, 1450, 1150}, area), (ScreenRect{0, 0, 1500, 1200}));
    // An area that does not start at the origin.
    EXPECT_EQ(core::MovedInside({0, 0, 444, 217}, {-1024, 100, 0, 868}), (ScreenRect{-444, 100, 0, 317}));
}

TEST(Placement, AStripIsReachableWhileEnoughOfItLiesOnOneScreen) {
    const std::vector<ScreenRect> screens{{0, 0, 1024, 768}, {1024, 0, 2048, 768}};
    auto reachable = [&](ScreenRect strip) { return core::StripReachable(strip, screens, 32, 8); };
    EXPECT_TRUE(reachable({100, 100, 544, 132}));
    // Dragged partly off by the user: kept while 32 x 8 of it shows.
    EXPECT_TRUE(reachable({-412, 100, 32, 132}));
    EXPECT_TRUE(reachable({100, -24, 544, 8}));
    EXPECT_FALSE(reachable({-413, 100, 31, 132}));
    EXPECT_FALSE(reachable({100, -25, 544, 7}));
    // Below the lowered resolution, or on a monitor that is gone.
    EXPECT_FALSE(reachable({700, 800, 1144, 832}));
    EXPECT_FALSE(reachable({2100, 100, 2544, 132}));
    // Across the seam of two monitors: reachable on either side.
    EXPECT_TRUE(reachable({1000, 100, 1444, 132}));
    // No screens at all: nothing is reachable.
    EXPECT_FALSE(core::StripReachable({0, 0, 444, 32}, {}, 32, 8));
    // A strip smaller than the grip needs only to show whole.
    EXPECT_TRUE(core::StripReachable({0, 0, 20, 4}, screens, 32, 8));
}

} // namespace
