// Designs whose headers compile keep their exact bytes: the stored designs in
// tests/data/headers give, file for file, the bytes stored beside them.
#include <gtest/gtest.h>

#include <string>

#include "core/firmware/header_generator.h"
#include "core/model/project_file.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(LUMADEX_TEST_DATA) / "data" / "headers";

class StoredDesign : public ::testing::TestWithParam<const char*> {};

TEST_P(StoredDesign, GivesTheStoredBytesOfBothHeaders) {
    const std::string name = GetParam();
    Project p;
    ASSERT_TRUE(loadProjectFile(kFolder / (name + ".vfd"), p));
    const std::string cus = test::readFile(kFolder / (name + ".cus.expected"));
    const std::string func = test::readFile(kFolder / (name + ".func.expected"));
    ASSERT_FALSE(cus.empty());
    ASSERT_FALSE(func.empty());

    const GeneratedHeaders headers = HeaderGenerator::generate(p);
    EXPECT_EQ(headers.vfdCus, cus);
    EXPECT_EQ(headers.vfdFunc, func);
}

INSTANTIATE_TEST_SUITE_P(Designs, StoredDesign,
                         ::testing::Values("startup", "startup_8seg", "eight_segment_16311",
                                           "lcd_ht1622", "twenty_positions", "renamed_digits",
                                           "full_capacity"));

}  // namespace
}  // namespace lumadex
