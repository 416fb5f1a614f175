// The marks in force read on several threads while another thread refreshes them from a choice
// of locale that keeps changing. Every reading must be the pair of one locale, never a mix of
// two; the tsan preset runs this test under ThreadSanitizer, which also reports any data race.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>

#include "read_number_separators.h"

namespace pendulix {
namespace {

constexpr NumberSeparators English{.DecimalMark = u'.', .GroupingMark = u','};
constexpr NumberSeparators Brazilian{.DecimalMark = u',', .GroupingMark = u'.'};

// Puts back LC_ALL and the marks in force afterwards. While the readers run, only the refreshing
// thread touches the environment.
class MarksInForceAcrossThreads : public testing::Test {
  protected:
    MarksInForceAcrossThreads() {
        if (const char* value = std::getenv("LC_ALL"))
            saved_ = value;
    }
    ~MarksInForceAcrossThreads() override {
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        RefreshNumberSeparators();
    }

  private:
    std::optional<std::string> saved_;
};

TEST_F(MarksInForceAcrossThreads, ReadersSeeWholePairsWhileAnotherThreadRefreshes) {
    // Two locales that differ in both marks, or a mix could not be told from a whole pair.
    ASSERT_EQ(ReadNumberSeparators("pt_BR.UTF-8"), Brazilian) << "pt_BR is missing from LOCPATH";
    ASSERT_EQ(ReadNumberSeparators("en_US.UTF-8"), English) << "en_US is missing from LOCPATH";

    constexpr int Refreshes = 400;
    constexpr int ReaderCount = 2;
    std::atomic<int> readersStarted{0};
    std::atomic<bool> refreshesDone{false};
    std::atomic<int> mixedPairs{0}, wrongResults{0};

    std::vector<std::thread> readers;
    for (int r = 0; r < ReaderCount; ++r) {
        readers.emplace_back([&] {
            ++readersStarted;
            while (!refreshesDone) {
                const NumberSeparators marks = CurrentNumberSeparators();
                if (marks != English && marks != Brazilian) {
                    ++mixedPairs;
                    continue;
                }
                const std::u16string result =
                    CalculateFourthProportional(u"4", u"1500", u"3000", marks);
                if (result != (marks == English ? u"1,125,000.00" : u"1.125.000,00"))
                    ++wrongResults;
            }
        });
    }
    std::thread refresher([&] {
        while (readersStarted < ReaderCount)
            std::this_thread::yield();
        for (int i = 0; i < Refreshes; ++i) {
            setenv("LC_ALL", i % 2 == 0 ? "pt_BR.UTF-8" : "en_US.UTF-8", 1);
            RefreshNumberSeparators();
        }
        refreshesDone = true;
    });
    refresher.join();
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_EQ(mixedPairs, 0);
    EXPECT_EQ(wrongResults, 0);
    EXPECT_EQ(CurrentNumberSeparators(), English);  // the last refresh wins
}

}  // namespace
}  // namespace pendulix
