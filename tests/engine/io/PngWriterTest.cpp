/*
 * Encodes small images with PngWriter and checks the result in two ways: by reading the header
 * fields at their fixed offsets, and by decoding the pixels with stb_image, an independent reader.
 * Further tests cover refused arguments and the file-writing variant. The stb_image implementation
 * is compiled into this source, so a second source of the same program defining it too would clash
 * at link time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/io/PngWriter.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include "stb_image.h"
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

// PNG stores its integers with the most significant byte first. Each byte is widened to uint32_t
// before shifting, since a high byte shifted by 24 as an int could overflow.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Each pixel depends on its position, so swapped channels, rows or columns show: pixel (2, 1) is
// 40, 30, 3, 253. The alpha varies as well, which exposes an encoder that drops it. Bytes beyond w
// * 4 in a row keep 0xEE. The stride must be at least w * 4, or the rows would overwrite each
// other.
std::vector<uint8_t> Gradient(int w, int h, int stride) {
    std::vector<uint8_t> px(static_cast<size_t>(stride) * h, 0xEE);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = px.data() + y * stride + x * 4;
            p[0] = static_cast<uint8_t>(x * 20);
            p[1] = static_cast<uint8_t>(y * 30);
            p[2] = static_cast<uint8_t>(x + y);
            p[3] = static_cast<uint8_t>(255 - x);
        }
    }
    return px;
}

}  // namespace

TEST(PngWriterTest, EncodesSignatureSizeAndPixels) {
    const int w = 7, h = 3, stride = w * 4 + 8;  // padded rows, as a surface's pitch may be
    const std::vector<uint8_t> px = Gradient(w, h, stride);
    const std::vector<uint8_t> png = engine::PngWriter::EncodeRgba(px.data(), w, h, stride);
    // 33 bytes are the 8-byte signature plus the IHDR chunk: 4 for length, 4 for type, 13 of data
    // and 4 of CRC. The fixed offsets read below all lie within them.
    ASSERT_GT(png.size(), 33u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian32(png, 16), static_cast<uint32_t>(w));
    EXPECT_EQ(BigEndian32(png, 20), static_cast<uint32_t>(h));
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 6);  // colour type RGBA

    int dw = 0, dh = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which fixes the layout the
    // loop below indexes.
    stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &dw, &dh, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(dw, w);
    EXPECT_EQ(dh, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                // The two buffers have different row lengths: decoded rows are tight at 28 bytes,
                // source rows take 36. An encoder that ignored the stride would go wrong from the
                // second row on.
                EXPECT_EQ(decoded[(y * w + x) * 4 + c], px[y * stride + x * 4 + c]) << x << "," << y << "," << c;
            }
        }
    }
    stbi_image_free(decoded);
}

TEST(PngWriterTest, RejectsBadSizes) {
    const std::vector<uint8_t> px(64, 0);
    EXPECT_TRUE(engine::PngWriter::EncodeRgba(px.data(), 0, 4).empty());
    EXPECT_TRUE(engine::PngWriter::EncodeRgba(px.data(), 4, -1).empty());
    // Four RGBA pixels need 16 bytes, so a stride of 8 cannot hold a row.
    EXPECT_TRUE(engine::PngWriter::EncodeRgba(px.data(), 4, 4, 8).empty());
    EXPECT_TRUE(engine::PngWriter::EncodeRgba(nullptr, 4, 4).empty());
}

TEST(PngWriterTest, WritesFileWithSameBytes) {
    const auto dir = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "png-test";
    std::filesystem::create_directories(dir);
    const std::vector<uint8_t> px = Gradient(5, 4, 20);
    const auto path = (dir / "shot.png").string();
    // Rows are exactly 5 * 4 = 20 bytes here, without padding, so the calls leave the stride out.
    ASSERT_TRUE(engine::PngWriter::WriteRgba(path, px.data(), 5, 4));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(file, engine::PngWriter::EncodeRgba(px.data(), 5, 4));
    // The writer is expected to fail when the parent folder is absent, not to create it.
    EXPECT_FALSE(engine::PngWriter::WriteRgba((dir / "missing-folder" / "shot.png").string(), px.data(), 5, 4));
}
