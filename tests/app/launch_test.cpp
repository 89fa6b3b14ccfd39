/*
 * Starts the built program as a separate process and judges it from outside, by exit status, error
 * output and the sockets it holds. Refusals run through a shell command in a scratch folder with a
 * bare environment; the port test forks a copy that stays up, then compares its open descriptors
 * with the system's tables of listening sockets.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "host/scratch_folder.h"
#include "host/storage/folder_lock.h"

namespace {

// Runs the real program, with no display unless the test gives it one.
class Launch : public testing::Test {
 public:
  // Expects exit status 1 and a single line of errors that holds `words`. A program that starts
  // after all is stopped by timeout, whose status of 124 fails the first check. Leak detection is
  // off because a report would change both the status and the number of lines.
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

// The inodes of the sockets that listen for TCP on this computer.
std::set<std::string> ListeningSockets() {
  std::set<std::string> inodes;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream lines{table};
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      std::istringstream fields{line};
      std::string field, state, inode;
      // Counting from 0, column 3 is the connection state, with 0A for listening, and column 9 the
      // inode. The name is built in the form in which /proc shows a socket descriptor's link, so
      // the two can be compared as text.
      for (int column = 0; column < 10 && fields >> field; ++column) {
        if (column == 3) state = field;
        if (column == 9) inode = field;
      }
      if (state == "0A") inodes.insert("socket:[" + inode + "]");
    }
  }
  return inodes;
}

// Another program on the computer could otherwise make accounts or send it endless headers.
TEST_F(Launch, ItsOwnServiceListensOnNoPort) {
  const pid_t game = fork();
  if (game == 0) {
    std::filesystem::current_path(folder.path);
    // The environment array is a temporary that lasts until the end of this expression, which is
    // long enough because execle does not return when it succeeds. Its last null ends the list.
    execle(ZEVOR_PROGRAM, ZEVOR_PROGRAM, "--data", "data", "--scene", "MainMenu", nullptr,
           std::array{"HOME=.", "XDG_RUNTIME_DIR=/", "SDL_VIDEODRIVER=offscreen",
                      "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                      static_cast<const char*>(nullptr)}
               .data());
    // Reached when the program cannot be started: the child must leave here, or it would go on
    // running the tests as a second copy.
    _exit(127);
  }
  // Until its service has made its file, and a little longer, while the lobby logs in.
  for (int wait = 0; wait < 300 && !std::filesystem::exists(folder.path / "data/service.sqlite");
       ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
  }
  std::this_thread::sleep_for(std::chrono::seconds{2});
  const std::set<std::string> listening = ListeningSockets();
  int held = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator{"/proc/" + std::to_string(game) + "/fd"}) {
    held += listening.contains(std::filesystem::read_symlink(entry.path()).string());
  }
  // The descriptors had to be read while the process lived. After the kill, waitpid collects it so
  // that no zombie stays behind.
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  // Without this check a program that never started would pass, as it holds no socket either.
  EXPECT_TRUE(std::filesystem::exists(folder.path / "data/service.sqlite"));
  EXPECT_EQ(held, 0);
}

TEST_F(Launch, WithoutADisplay) { ExpectRefusal("", "no display"); }

TEST_F(Launch, BesideAnotherCopy) {
  // The test itself holds the lock on the folder that the command names as data. There is no
  // display here either, so the program has to check the lock before the display for these words
  // to come out.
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
