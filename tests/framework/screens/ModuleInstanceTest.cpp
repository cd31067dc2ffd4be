// The module-wide pointer to a screen's one instance.
#include "framework/screens/ScreenSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace velta::framework::screens;

namespace {

struct Screen
{
    velta::framework::screens::ModuleInstance<Screen> instance;
    explicit Screen(Screen *&global)
        : instance(global, this)
    {
    }
};

// Catches a pointer left dangling after its screen went, or cleared by an older screen
// while a newer one holds it.
TEST(ModuleInstance, PointsAtTheLiveScreenAndIsClearedOnlyByIt)
{
    Screen *global = nullptr;
    auto first = std::make_unique<Screen>(global);
    EXPECT_EQ(global, first.get());
    auto second = std::make_unique<Screen>(global);
    EXPECT_EQ(global, second.get());
    first.reset();
    EXPECT_EQ(global, second.get());
    second.reset();
    EXPECT_EQ(global, nullptr);
}

} // namespace
