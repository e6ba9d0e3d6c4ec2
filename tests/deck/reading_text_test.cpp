// A reading in words: each position's card and meaning from the catalogue, by the recorded card
// and its orientation, and the Markdown and plain text made of them.
#include "deck/ReadingText.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The Fool (56) upright at position 1, The Magician (57) reversed at 2, and so on.
journal::Reading Recorded(std::string question) {
  // The time is plain text here and is expected unchanged in the headings.
  journal::Reading reading;
  reading.time = "2026-12-18T21:05:09+01:00";
  reading.seed = 1766088309;
  reading.subject = catalogue::CourtCard(0, 1); // the Queen of Cups
  // Even positions are reversed, as p counts from 0. Position 10 gets card 65, reversed.
  for (int p = 0; p < catalogue::kPositionCount; ++p)
    reading.cards[static_cast<std::size_t>(p)] = {catalogue::kFirstMajor + p, p % 2 == 1};
  reading.question = std::move(question);
  return reading;
}

TEST(ReadingTextTest, EachPositionHasItsCardInItsOrientationAndItsMeaning) {
  const journal::Reading reading = Recorded("");
  const journal::PositionWords first = journal::WordsOf(reading, 1);
  EXPECT_EQ(first.position, "1. " + std::string(catalogue::kPositionTexts[0]));
  EXPECT_EQ(first.card, "The Fool.");
  const std::string_view upright = catalogue::kUprightMeanings[catalogue::kFirstMajor];
  // A catalogue meaning starts with the card's heading line. The 2 skips the newline and the blank
  // after it, leaving the text alone.
  EXPECT_EQ(first.meaning, upright.substr(upright.find('\n') + 2)) << "without its leading blank";

  const journal::PositionWords second = journal::WordsOf(reading, 2);
  EXPECT_THAT(second.card, testing::EndsWith(", reversed."));
  const std::string_view reversed = catalogue::kReversedMeanings[catalogue::kFirstMajor + 1];
  EXPECT_THAT(std::string(reversed), HasSubstr(second.meaning));

  // The number leads the entry and the card comes before the position's text, which is therefore
  // taken from the catalogue without a number.
  EXPECT_EQ(journal::ListEntry(reading, 2), "2. " + second.card + " " +
                                                std::string(catalogue::kPositionTexts[1]) + "\n\n" +
                                                second.meaning);
  EXPECT_EQ(journal::SubjectName(reading), "The Queen of Cups");
  journal::Reading none = reading;
  // Only the copy loses its subject.
  none.subject.reset();
  EXPECT_EQ(journal::SubjectName(none), "none");
}

TEST(ReadingTextTest, MarkdownAndPlainTextCarryTheQuestionOnlyWhenOneWasAsked) {
  struct Case {
    std::string question;
    std::string markdownStart;
    std::string plainStart;
  };
  const std::string heading = "Reading of 2026-12-18T21:05:09+01:00";
  // Each expected start runs on into the first position's "1. ", so nothing else can stand between
  // the subject or question and the positions. The seed appears in the Markdown heading only.
  const Case cases[] = {
      {"", "# " + heading + ", seed 1766088309\n\nSubject: The Queen of Cups\n\n## 1. ",
       heading + "\nSubject: The Queen of Cups\n\n1. "},
      {"Will it rain?",
       "# " + heading +
           ", seed 1766088309\n\nSubject: The Queen of Cups\n\nQuestion: Will it "
           "rain?\n\n## 1. ",
       heading + "\nSubject: The Queen of Cups\nQuestion: Will it rain?\n\n1. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    const journal::Reading reading = Recorded(c.question);
    // Without a number the heading reads "Reading of"; the last check passes 3 and gets "Reading 3
    // of".
    const std::string markdown = journal::Markdown(reading, std::nullopt);
    const std::string plain = journal::PlainText(reading);
    EXPECT_THAT(markdown, StartsWith(c.markdownStart));
    EXPECT_THAT(plain, StartsWith(c.plainStart));
    for (int p = 1; p <= catalogue::kPositionCount; ++p) {
      const journal::PositionWords words = journal::WordsOf(reading, p);
      // The newline in front pins the heading to the start of a line, and the one at the end shows
      // that the meaning is followed by nothing else on its line.
      EXPECT_THAT(markdown, HasSubstr("\n## " + words.position + "\n\n**" + words.card + "** " +
                                      words.meaning + "\n"));
      // Plain text keeps the same order without marks: a blank line, then position, card and
      // meaning on lines of their own.
      EXPECT_THAT(plain, HasSubstr("\n\n" + words.position + "\n" + words.card + "\n" +
                                   words.meaning + "\n"));
    }
    // The starts above cover only the top of each text; this searches the whole of it for a stray
    // question label.
    if (c.question.empty()) {
      EXPECT_THAT(markdown, Not(HasSubstr("Question")));
      EXPECT_THAT(plain, Not(HasSubstr("Question")));
    }
  }
  EXPECT_THAT(journal::Markdown(Recorded(""), 3), StartsWith("# Reading 3 of 2026-12-18"));
}

} // namespace
