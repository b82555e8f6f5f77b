// The report command looks for its catalogue in the user's folders too: every test of this program,
// and every process it starts, runs with a home folder of its own, empty, and no XDG folders, so that
// what the machine's user has never changes a result.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "../support/temp_dir.h"

namespace {

class ScratchHome final : public testing::Environment {
public:
    void SetUp() override {
        setenv("HOME", home_.path().c_str(), 1);
        for (const char* name : {"XDG_DOCUMENTS_DIR", "XDG_CONFIG_HOME"}) unsetenv(name);
    }

private:
    testing_support::TempDir home_;
};

[[maybe_unused]] testing::Environment* const scratchHome = testing::AddGlobalTestEnvironment(new ScratchHome);

}  // namespace
