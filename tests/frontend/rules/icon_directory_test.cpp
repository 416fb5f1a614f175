// Reading the window icon's directory, and which image the window shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include <pendulix/rules/icon_directory.h>

using namespace pendulix;

namespace {

std::vector<std::byte> ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(),
                   [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

// Entries of images of these sizes, as a directory lists them.
std::vector<IcoImageEntry> Listed(const std::vector<Size>& sizes) {
    std::vector<IcoImageEntry> entries;
    for (const Size size : sizes)
        entries.push_back({size, 0, 0});
    return entries;
}

std::vector<Size> SizesOf(const std::vector<IcoImageEntry>& entries) {
    std::vector<Size> sizes;
    for (const IcoImageEntry& entry : entries)
        sizes.push_back(entry.ImageSize);
    return sizes;
}

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::byte>(v));
    return bytes;
}

}  // namespace

// The globe: five 32-bit images, the first PNG-compressed and listed with size 0, the others
// bitmaps whose height counts the AND mask too; every image lies inside the file.
TEST(IcoDirectory, ReadsTheGlobe) {
    const std::vector<std::byte> ico = ReadFile(PENDULIX_RESOURCES_DIR "/icons/globe.ico");
    const std::vector<IcoImageEntry> entries = IcoDirectory(ico);
    const std::vector<Size> expected{{256, 256}, {128, 128}, {48, 48}, {32, 32}, {16, 16}};
    ASSERT_EQ(SizesOf(entries), expected);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto image = IcoImageBytes(ico, entries[i]);
        ASSERT_TRUE(image.has_value()) << i;
        const std::vector<std::byte> colourCountAndBits{ico[6 + 16 * i + 2], ico[6 + 16 * i + 6]};
        EXPECT_EQ(colourCountAndBits, Bytes({0, 32})) << i;
        if (i == 0) {
            EXPECT_EQ(std::vector(image->begin(), image->begin() + 4),
                      Bytes({0x89, 'P', 'N', 'G'}));
        } else {
            const int side = expected[i].Width;
            const std::size_t maskBytes = ((side + 31) / 32) * 4 * side;
            EXPECT_EQ(image->size(), 40 + std::size_t(side) * side * 4 + maskBytes) << i;
            // The bitmap header's height counts the colour rows and the mask rows.
            EXPECT_EQ(std::to_integer<int>((*image)[8]) | std::to_integer<int>((*image)[9]) << 8,
                      side * 2)
                << i;
        }
    }
}

// The application icon: one 32 x 32 image with 32-bit colour and alpha.
TEST(IcoDirectory, ReadsTheApplicationIcon) {
    const std::vector<std::byte> ico = ReadFile(PENDULIX_RESOURCES_DIR "/icons/mainicon.ico");
    const std::vector<IcoImageEntry> entries = IcoDirectory(ico);
    ASSERT_EQ(SizesOf(entries), (std::vector<Size>{{32, 32}}));
    EXPECT_EQ(std::to_integer<int>(ico[6 + 6]), 32);
    EXPECT_TRUE(IcoImageBytes(ico, entries[0]).has_value());
}

TEST(IcoDirectory, RefusesWhatIsNoIconAndImagesOutsideTheFile) {
    EXPECT_TRUE(
        IcoDirectory(Bytes({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'c', 'o', 'n'})).empty());
    EXPECT_TRUE(IcoDirectory(Bytes({0, 0, 1, 0})).empty());
    EXPECT_TRUE(
        IcoDirectory(Bytes({0, 0, 2, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0}))
            .empty())
        << "a cursor file";
    // One image announced, but the directory is cut short.
    EXPECT_TRUE(IcoDirectory(Bytes({0, 0, 1, 0, 1, 0, 16, 16})).empty());
    // One 16 x 16 entry whose 100 bytes would start at offset 22, in a file of 22 bytes.
    const std::vector<std::byte> truncated =
        Bytes({0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 100, 0, 0, 0, 22, 0, 0, 0});
    const std::vector<IcoImageEntry> entries = IcoDirectory(truncated);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (IcoImageEntry{{16, 16}, 22, 100}));
    EXPECT_FALSE(IcoImageBytes(truncated, entries[0]).has_value());
    // An offset near the top of the range must not wrap around.
    EXPECT_FALSE(IcoImageBytes(truncated, {{16, 16}, 0xFFFFFFF0u, 0x20}).has_value());
}

// Width and height are listed apart, and a 0 in either stands for 256 in that direction alone.
TEST(IcoDirectory, ReadsEachSideOnItsOwn) {
    const std::vector<std::byte> ico = Bytes({0,  0,  1, 0, 2, 0,                                 //
                                              0,  48, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                              32, 0,  0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(SizesOf(IcoDirectory(ico)), (std::vector<Size>{{256, 48}, {32, 256}}));
}

TEST(SelectSmallIconImage, TakesTheLargestThatFitsButNeverThe256Image) {
    const std::vector<IcoImageEntry> globe =
        Listed({{256, 256}, {128, 128}, {48, 48}, {32, 32}, {16, 16}});
    struct Case {
        const char* name;
        int smallIconSize;
        int index;
    };
    const Case cases[] = {
        {"96 dpi: the 16 image", 16, 4},
        {"between sizes: the largest that fits", 24, 4},
        {"32", 32, 3},
        {"the 256 image, listed as 0, never qualifies", 300, 1},
        {"none fits: the smallest", 8, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectSmallIconImage(globe, c.smallIconSize), c.index) << c.name;
    EXPECT_EQ(SelectSmallIconImage({}, 16), -1);
    EXPECT_EQ(SelectSmallIconImage(Listed({{32, 32}, {16, 16}, {16, 16}}), 16), 1)
        << "first of equals";
}

// An image fits only when it fits both ways: one that is too wide or too high is passed over
// however well its other side fits, and so is one listed with a 0 (256) on one side alone.
TEST(SelectSmallIconImage, AnImageMustFitInBothDirections) {
    struct Case {
        const char* name;
        std::vector<Size> images;
        int smallIconSize;
        int index;
    };
    const Case cases[] = {
        {"too wide", {{32, 16}, {16, 16}}, 16, 1},
        {"too high", {{16, 32}, {16, 16}}, 16, 1},
        {"too wide, listed after", {{16, 16}, {24, 16}}, 16, 0},
        {"listed 0 wide", {{256, 48}, {32, 32}}, 300, 1},
        {"listed 0 high", {{48, 256}, {32, 32}}, 300, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectSmallIconImage(Listed(c.images), c.smallIconSize), c.index) << c.name;
}

// The window's image comes out of the file with its place and bytes; a file with no image, or
// whose chosen image lies outside it, gives none, whatever else it lists.
TEST(ChooseSmallIconImage, GivesTheChosenImagesBytesOrNothing) {
    const std::vector<std::byte> globe = ReadFile(PENDULIX_RESOURCES_DIR "/icons/globe.ico");
    const auto chosen = ChooseSmallIconImage(globe, 32);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Index, 3);
    EXPECT_EQ(chosen->Entry.ImageSize, (Size{32, 32}));
    EXPECT_EQ(chosen->Bytes.data(), globe.data() + chosen->Entry.Offset);
    EXPECT_EQ(chosen->Bytes.size(), chosen->Entry.Length);

    EXPECT_FALSE(ChooseSmallIconImage({}, 16).has_value());
    // A 16 x 16 image that lies outside the file, and a 32 x 32 one inside it: the 16 is chosen.
    const std::vector<std::byte> cut =
        Bytes({0,  0,  1, 0, 2, 0,                                  //
               16, 16, 0, 0, 1, 0, 32, 0, 9, 0, 0, 0, 38, 0, 0, 0,  //
               32, 32, 0, 0, 1, 0, 32, 0, 1, 0, 0, 0, 38, 0, 0, 0,  //
               0});
    EXPECT_FALSE(ChooseSmallIconImage(cut, 16).has_value());
    EXPECT_TRUE(ChooseSmallIconImage(cut, 32).has_value());
}
