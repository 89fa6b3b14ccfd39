#include <gtest/gtest.h>
#include <sys/wait.h>

#include "host/scratch_folder.h"
#include "host/storage/folder_lock.h"

namespace {

// Runs the real program, with no display unless the test gives it one.
class Launch : public testing::Test {
 public:
  void ExpectRefusal(const std::string& arguments, const std::string& words) {
    const std::string command = "cd " + folder.path.string() +
                                " && env -i HOME=. XDG_RUNTIME_DIR=/ ASAN_OPTIONS=detect_leaks=0"
                                " timeout 60 " ZEVOR_PROGRAM " --data data " +
                                arguments + " 2>errors";
    const int status = std::system(command.c_str());
    const std::string errors = folder.Read("errors");
    EXPECT_EQ(WEXITSTATUS(status), 1) << errors;
    EXPECT_NE(errors.find(words), errors.npos) << errors;
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }

  ScratchFolder folder;
};

TEST_F(Launch, WithoutADisplay) { ExpectRefusal("", "no display"); }

TEST_F(Launch, BesideAnotherCopy) {
  const FolderLock other{folder.path / "data"};
  ExpectRefusal("", "another copy");
}

TEST_F(Launch, WithBadSettings) {
  const std::pair<const char*, const char*> cases[] = {
      {"[service]\nurl = 5", "bad.toml:2: service.url"},
      {"[service]\nurl = 'file:///etc'", "bad.toml:2: service.url"},
      {"[service]\nulr = ''", "bad.toml:2: service.ulr"},
      {"[service", "bad.toml:1"},
  };
  for (const auto& [text, words] : cases) {
    folder.Write("bad.toml", text);
    ExpectRefusal("--config bad.toml", words);
  }
  ExpectRefusal("--config missing.toml", "missing.toml");
}

}  // namespace
