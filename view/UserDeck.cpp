// The user's deck: names, files, fitting each picture to its card's slot.
#include "view/UserDeck.h"

#include "platform/base/RegularFile.h"
#include "platform/base/Resources.h"
#include "platform/codecs/PictureFile.h"
#include "platform/gdi/BmpDecoder.h"
#include "platform/gdi/Resample.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace userdeck {
namespace {

namespace fs = std::filesystem;

// The paper our own cards are drawn on: what shows around a picture of other proportions and
// under what is transparent in it.
constexpr std::uint32_t kCardBackground = 0xFAF4E4;
// Larger files are no card pictures; they are not read.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

constexpr std::array<const char*, catalogue::kSuitCount> kSuitNames = {"cups", "wands", "pentacles",
                                                                       "swords"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Each picture file of the folder by its lowered name without the extension; the first in name
// order where two share one.
std::map<std::string, fs::path> PictureFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    files.push_back(it->path());
  std::sort(files.begin(), files.end());
  std::map<std::string, fs::path> byName;
  for (const fs::path& file : files) {
    const std::string extension = Lower(file.extension().string());
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
      byName.emplace(Lower(file.stem().string()), file);
  }
  return byName;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error || size > kMaxFileBytes) return {};
  platform::OpenedFile opened =
      platform::OpenRegularFile(file.string(), platform::FileAccess::Read);
  if (!opened.file) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (std::fread(bytes.data(), 1, bytes.size(), opened.file.get()) != bytes.size()) return {};
  return bytes;
}

// The picture as large as fits the slot whole, centred on the card's background.
Surface Fit(const Surface& picture, int width, int height, double scale) {
  const double fit = std::min(static_cast<double>(width) / picture.width,
                              static_cast<double>(height) / picture.height);
  const int w = std::clamp(static_cast<int>(std::lround(picture.width * fit)), 1, width);
  const int h = std::clamp(static_cast<int>(std::lround(picture.height * fit)), 1, height);
  const Surface fitted = Resample(picture, w, h);
  Surface slot(width, height, kCardBackground);
  slot.scale = scale;
  const int left = (width - w) / 2;
  const int top = (height - h) / 2;
  for (int y = 0; y < h; ++y)
    std::copy_n(fitted.pixels.data() + static_cast<std::size_t>(y) * w, w,
                slot.pixels.data() + static_cast<std::size_t>(top + y) * width + left);
  return slot;
}

// Every picture a deck may hold, by number: the 78 cards, then the back.
std::vector<catalogue::BitmapId> DeckPictures() {
  std::vector<catalogue::BitmapId> pictures(catalogue::kCardBitmap.begin(),
                                            catalogue::kCardBitmap.end());
  pictures.push_back(catalogue::IDB_CARD_BACK);
  return pictures;
}

} // namespace

std::optional<std::string> PictureName(catalogue::BitmapId bitmap) {
  if (bitmap == catalogue::IDB_CARD_BACK) return "back";
  const auto card = catalogue::CardWithPicture(bitmap);
  if (!card) return std::nullopt;
  // Two digits: "major-07", "wands-14".
  auto numbered = [](std::string stem, int number) {
    return stem + '-' + char('0' + number / 10) + char('0' + number % 10);
  };
  if (*card >= catalogue::kFirstMajor) return numbered("major", *card - catalogue::kFirstMajor);
  return numbered(kSuitNames[static_cast<std::size_t>(*card / 14)], *card % 14 + 1);
}

Deck ReadDeck(const fs::path& folder, double screenScale) {
  Deck deck;
  const auto files = PictureFiles(folder);
  for (const catalogue::BitmapId bitmap : DeckPictures()) {
    const std::string name = *PictureName(bitmap);
    const auto file = files.find(name);
    if (file != files.end()) deck.isDeck = true;
    const auto ours = platform::DecodeBmp(platform::AfxFindBitmap(bitmap));
    std::optional<Surface> picture;
    if (file != files.end() && ours)
      picture = platform::DecodePictureFile(ReadBytes(file->second), kCardBackground);
    if (!picture) {
      // The back is the deck's to give or not; a card without its picture is told.
      if (bitmap != catalogue::IDB_CARD_BACK) deck.fallbacks.push_back(name);
      continue;
    }
    platform::ReplacedPicture replaced{Fit(*picture, ours->width, ours->height, 1.0), {}};
    if (screenScale > 1.0) replaced.twice = Fit(*picture, 2 * ours->width, 2 * ours->height, 2.0);
    deck.pictures.emplace(bitmap, std::move(replaced));
  }
  platform::AfxReleasePictureBytes(); // ours, each read for its size
  return deck;
}

std::string UseDeck(const fs::path& folder, double screenScale) {
  Deck deck = ReadDeck(folder, screenScale);
  if (!deck.isDeck) {
    platform::AfxReplacePictures({});
    return folder.string() + " holds no deck of cards; Quorvel shows its own.";
  }
  platform::AfxReplacePictures(std::move(deck.pictures));
  if (deck.fallbacks.empty()) return {};
  std::string named;
  constexpr std::size_t kNamed = 4;
  for (std::size_t i = 0; i < std::min(deck.fallbacks.size(), kNamed); ++i)
    named += (i ? ", " : "") + deck.fallbacks[i];
  if (deck.fallbacks.size() > kNamed) named += ", ...";
  return "The deck in " + folder.string() + " has no readable picture for " +
         std::to_string(deck.fallbacks.size()) + (deck.fallbacks.size() == 1 ? " card" : " cards") +
         " (" + named + "); Quorvel shows its own there.";
}

} // namespace userdeck
