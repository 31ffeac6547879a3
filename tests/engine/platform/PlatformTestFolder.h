#pragma once
// Gives each platform test its own empty data folder and restores the suite's folder after.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"

class PlatformTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "platform" /
                  (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder_);
        engine::DataFolder::SetDataFolder(folder_);
    }
    void TearDown() override { engine::DataFolder::Reset(); }

    std::filesystem::path folder_;
};
