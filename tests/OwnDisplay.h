#pragma once

#include <string>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// An Xvfb of this process's own (no other test's windows take the keyboard from the
// program), started before the application connects to a display and ended, by its pid,
// when the process ends. Its display number is the first free one of this process's eight
// from firstNumber on (each test has a range of its own, so that tests running at once do
// not race for one number).
class OwnDisplay
{
public:
    OwnDisplay(int width, int height, int firstNumber)
    {
        for (int attempt = 0; attempt < 8 && m_name.empty(); ++attempt) {
            const int number = firstNumber + int(getpid() % 400) * 8 + attempt;
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            struct stat seen {};
            if (stat(socket.c_str(), &seen) == 0 || stat(lock.c_str(), &seen) == 0)
                continue;
            const std::string display = ":" + std::to_string(number);
            const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            const pid_t pid = fork();
            if (pid == 0) {
                // Ends with this process, also when a time-out kills it.
                prctl(PR_SET_PDEATHSIG, SIGTERM);
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", screen.c_str(), "-wr", "-noreset",
                       "-nolisten", "tcp", static_cast<char *>(nullptr));
                _exit(127);
            }
            if (pid < 0)
                return;
            // Ready when its socket is there; gone when the number was taken meanwhile.
            for (int waited = 0; waited < 20000; waited += 20) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid)
                    break;
                if (stat(socket.c_str(), &seen) == 0) {
                    m_pid = pid;
                    m_name = display;
                    break;
                }
                usleep(20000);
            }
            if (m_name.empty())
                stop(pid);
        }
    }
    ~OwnDisplay()
    {
        if (m_pid > 0)
            stop(m_pid);
    }
    const std::string &name() const { return m_name; }

private:
    static void stop(pid_t pid)
    {
        kill(pid, SIGTERM);
        int status = 0;
        for (int waited = 0; waited < 5000; waited += 20) {
            if (waitpid(pid, &status, WNOHANG) == pid)
                return;
            usleep(20000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }

    pid_t m_pid = -1;
    std::string m_name;
};
