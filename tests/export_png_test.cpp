// The PNG writer: a 16-colour palette at four bits a pixel, two pixels a byte, and read back the
// very pixels of the screen in the theme's colours, whichever two colours share a byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/export.h"
#include "picture/theme.h"
#include "support/files.h"
#include "support/png_image.h"

namespace {

// Every pair of colours side by side somewhere on the screen: the pair at x = 2p, 2p + 1 of
// row y is (p mod 16, (p / 16 + y) mod 16).
std::unique_ptr<pc::Framebuffer> every_pair(pc::Theme theme) {
    auto fb = std::make_unique<pc::Framebuffer>();
    fb->theme = theme;
    for (int y = 0; y < pc::screen_height; ++y)
        for (int p = 0; p < pc::screen_width / 2; ++p) {
            fb->pixels[y][2 * p] = static_cast<uint8_t>(p % 16);
            fb->pixels[y][2 * p + 1] = static_cast<uint8_t>((p / 16 + y) % 16);
        }
    return fb;
}

uint32_t number_at(const std::string &bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
}

class PngWriter : public testing::TestWithParam<pc::Theme> {};

TEST_P(PngWriter, WritesFourBitPaletteIndicesThatReadBackAsTheScreen) {
    const pc::Theme theme = GetParam();
    const auto fb = every_pair(theme);
    const std::string path = temp_dir() + "/screen.png";
    std::string error;
    ASSERT_TRUE(pc::write_png(*fb, path.c_str(), error)) << error;

    // The header, the first chunk after the signature: width, height, bit depth, colour type
    // (3: palette); then the palette of 16 colours.
    const std::string bytes = read_file(path);
    ASSERT_GT(bytes.size(), 33u);
    ASSERT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(number_at(bytes, 16), 640u);
    EXPECT_EQ(number_at(bytes, 20), 480u);
    EXPECT_EQ(bytes[24], 4);
    EXPECT_EQ(bytes[25], 3);
    size_t plte = bytes.find("PLTE");
    ASSERT_NE(plte, std::string::npos);
    EXPECT_EQ(number_at(bytes, plte - 4), 48u);

    RgbImage image;
    ASSERT_TRUE(read_png(path, image));
    ASSERT_EQ(image.width, pc::screen_width);
    ASSERT_EQ(image.height, pc::screen_height);
    const pc::Palette &palette = pc::palette_of(theme);
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x) {
            const uint8_t *c = palette[fb->pixels[y][x]];
            ASSERT_EQ(image.at(x, y), uint32_t(c[0]) << 16 | c[1] << 8 | c[2])
                << "x " << x << " y " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Themes, PngWriter, testing::Values(pc::Theme::dark, pc::Theme::light));

} // namespace
