// Designs whose headers compile keep their exact bytes: the stored designs in
// tests/data/headers give, file for file, the bytes stored beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/firmware/header_generator.h"
#include "core/model/project_file.h"
#include "support/temp_dir.h"

namespace lumadex {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(LUMADEX_TEST_DATA) / "data" / "headers";

// The design a stored file holds, with its settings exactly as stored: one
// of them keeps a key scan size past the key table, which a load refuses,
// and the generator still gives the bytes it always gave for it.
Project storedDesign(const std::filesystem::path& file) {
    const std::string bytes = test::readFile(file);
    std::vector<std::uint8_t> image(bytes.begin(), bytes.end());
    Project p;
    if (loadProjectImage(image, p)) return p;
    // The tables under settings a load takes, then the stored settings.
    std::array<std::uint8_t, ProjectHeader::kImageSize> stored{};
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(kHeaderOffset), stored.size(),
                stored.begin());
    ProjectHeader loadable;
    loadable.keyNamesEdited = stored[6];
    loadable.crossDirectSet = stored[9];
    const auto settings = loadable.image();
    std::copy(settings.begin(), settings.end(),
              image.begin() + static_cast<std::ptrdiff_t>(kHeaderOffset));
    EXPECT_TRUE(loadProjectImage(image, p));
    p.header = ProjectHeader::fromImage(stored);
    return p;
}

class StoredDesign : public ::testing::TestWithParam<const char*> {};

TEST_P(StoredDesign, GivesTheStoredBytesOfBothHeaders) {
    const std::string name = GetParam();
    Project p = storedDesign(kFolder / (name + ".vfd"));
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
