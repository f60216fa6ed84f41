// The environment read in CP866, and where temporary files go.

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "system/environment.h"
#include "tests/support/envvar.h"

namespace {

constexpr const char* kName = "PALVOR_TEST_VARIABLE";

TEST(Environment, UnsetEmptyAndConverted) {
    {
        TEnvVar unset(kName, nullptr);
        // The two readers differ here: EnvironmentVariable tells an unset variable from an empty
        // one, while EnvironmentValue gives an empty string for the unset one too.
        EXPECT_EQ(EnvironmentVariable(kName), std::nullopt);
        EXPECT_EQ(EnvironmentValue(kName), "");
    }
    {
        TEnvVar empty(kName, "");
        EXPECT_EQ(EnvironmentVariable(kName), std::optional<std::string>(""));
    }
    {
        // A UTF-8 name comes back in CP866, as file names do.
        TEnvVar cyrillic(kName, "/home/\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
        // The ASCII part stays as it is; the twelve UTF-8 bytes of the name become six in CP866.
        EXPECT_EQ(EnvironmentValue(kName), "/home/\x8F\xE0\xA8\xA2\xA5\xE2");
    }
}

TEST(Environment, TemporaryDirectory) {
    {
        TEnvVar unset("TMPDIR", nullptr);
        EXPECT_EQ(TemporaryDirectory(), "/tmp");
    }
    {
        // An empty TMPDIR counts as unset. Taken literally, it would turn the path of a temporary
        // file into one at the root.
        TEnvVar empty("TMPDIR", "");
        EXPECT_EQ(TemporaryDirectory(), "/tmp");
    }
    {
        TEnvVar set("TMPDIR", "/var/tmp");
        EXPECT_EQ(TemporaryDirectory(), "/var/tmp");
    }
}

// Without a usable $HOME the user database names the home.
TEST(Environment, HomeDirectoryFallsBackToTheUserDatabase) {
    const passwd* user = getpwuid(geteuid());
    if (!user || !user->pw_dir || !std::filesystem::is_directory(user->pw_dir)) GTEST_SKIP() << "no home in the database";
    // Four ways for HOME to be unusable: unset, empty, not absolute, and naming no directory. The
    // cast is needed because the elements of a braced list must agree on one type.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/dir", "/nonexistent/home"}) {
        TEnvVar variable("HOME", home);
        EXPECT_EQ(HomeDirectory(), user->pw_dir) << (home ? home : "unset");
    }
    // An absolute path to an existing directory wins over the user database.
    TEnvVar own("HOME", "/tmp");
    EXPECT_EQ(HomeDirectory(), "/tmp");
}

}  // namespace
