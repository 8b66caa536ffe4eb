// The main of every test program. Where CI=true a skipped test fails: a machine that lacks what a test needs
// would otherwise pass the run with that test's faults unchecked.
#include <cstdlib>
#include <string_view>

#include <gmock/gmock.h>

namespace {

class SkipsFail : public testing::EmptyTestEventListener {
  // A failure added here still belongs to the test, which then counts as failed rather than skipped.
  void OnTestEnd(const testing::TestInfo& test) override {
    if (test.result()->Skipped()) ADD_FAILURE() << "skipped, which CI=true does not allow";
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (const char* ci = std::getenv("CI"); ci && std::string_view(ci) == "true") {
    testing::UnitTest::GetInstance()->listeners().Append(new SkipsFail);
  }
  return RUN_ALL_TESTS();
}
