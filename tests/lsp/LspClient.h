#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

// A client of daltrix-lsp as an editor is one: it starts the server as a child
// with pipes for its standard input and output, frames what it sends, and reads
// the frames back on its own, without the server's reader.
class LspClient {
public:
    using json = nlohmann::json;
    static constexpr std::chrono::seconds kWait{20};

    explicit LspClient(std::vector<std::string> arguments = {"--quiet-time", "0"})
    {
        int toServer[2];
        int fromServer[2];
        EXPECT_EQ(::pipe2(toServer, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(fromServer, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toServer[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromServer[1], STDOUT_FILENO);
        arguments.insert(arguments.begin(), DALTRIX_LSP);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(::posix_spawn(&m_pid, DALTRIX_LSP, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toServer[0]);
        ::close(fromServer[1]);
        m_in = toServer[1];
        m_out = fromServer[0];
        ::signal(SIGPIPE, SIG_IGN);
    }
    LspClient(const LspClient&) = delete;
    LspClient& operator=(const LspClient&) = delete;
    ~LspClient()
    {
        CloseInput();
        if (m_pid > 0 && !m_exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_out);
    }

    // Bytes as they are, framed or not; false when the server no longer reads.
    bool SendRaw(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(m_in, bytes.data() + done, bytes.size() - done);
            if (written <= 0)
                return false;
            done += static_cast<std::size_t>(written);
        }
        return true;
    }
    static std::string Framed(const json& message)
    {
        const std::string body = message.dump();
        return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    void Notify(const std::string& method, json params = json::object())
    {
        SendRaw(Framed({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}}));
    }
    int SendRequest(const std::string& method, json params = json::object())
    {
        const int id = ++m_lastId;
        SendRaw(Framed({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}}));
        return id;
    }
    // The whole answer to the request: its result or its error.
    json Request(const std::string& method, json params = json::object())
    {
        const int id = SendRequest(method, std::move(params));
        return WaitFor([id](const json& m) { return m.contains("id") && m["id"] == id && !m.contains("method"); });
    }
    json Result(const std::string& method, json params = json::object())
    {
        const json answer = Request(method, std::move(params));
        EXPECT_TRUE(answer.contains("result")) << answer.dump();
        return answer.value("result", json());
    }

    json Initialize(json capabilities = json::object())
    {
        const json result = Result("initialize", {{"processId", nullptr}, {"capabilities", std::move(capabilities)}});
        Notify("initialized");
        return result;
    }
    void Open(const std::string& uri, const std::string& text, int version = 1)
    {
        Notify("textDocument/didOpen",
               {{"textDocument", {{"uri", uri}, {"languageId", "daltrix"}, {"version", version}, {"text", text}}}});
    }
    // The next diagnostics of the document, from the messages not yet taken.
    json Diagnostics(const std::string& uri)
    {
        return WaitFor([&](const json& m) {
            return m.value("method", "") == "textDocument/publishDiagnostics" && m["params"]["uri"] == uri;
        })["params"];
    }

    // The first message not yet taken that the test accepts; null, and a
    // failure, when none comes in time.
    json WaitFor(const std::function<bool(const json&)>& accepts)
    {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        for (;;) {
            for (std::size_t i = 0; i < m_messages.size(); ++i)
                if (accepts(m_messages[i])) {
                    json found = m_messages[i];
                    m_taken.push_back(found);
                    m_messages.erase(m_messages.begin() + static_cast<std::ptrdiff_t>(i));
                    return found;
                }
            if (!ReadSome(deadline)) {
                ADD_FAILURE() << "no such message came; the server sent " << json(m_messages).dump();
                return json();
            }
        }
    }
    // Messages read and not yet taken.
    const std::vector<json>& Untaken() const { return m_messages; }

    void CloseInput()
    {
        if (m_in >= 0)
            ::close(m_in);
        m_in = -1;
    }
    // The server's exit status; -1, and a failure, when it does not end in time.
    int WaitForExit()
    {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            // Its output is drained, so that it never blocks on a full pipe.
            ReadSome(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the server did not end";
        return -1;
    }
    pid_t Pid() const { return m_pid; }

private:
    // Reads what the server has written, until the deadline; false when
    // nothing came or the server has closed its output.
    bool ReadSome(std::chrono::steady_clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline
                                                                                - std::chrono::steady_clock::now());
        pollfd output{m_out, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&output, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buffer[1 << 16];
        const ssize_t count = ::read(m_out, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        m_bytes.append(buffer, static_cast<std::size_t>(count));
        for (;;) {
            const std::size_t headerEnd = m_bytes.find("\r\n\r\n");
            if (headerEnd == std::string::npos)
                break;
            const std::string header = m_bytes.substr(0, headerEnd);
            EXPECT_EQ(header.rfind("Content-Length: ", 0), 0u) << header;
            const std::size_t length = std::stoul(header.substr(16));
            if (m_bytes.size() < headerEnd + 4 + length)
                break;
            m_messages.push_back(json::parse(m_bytes.substr(headerEnd + 4, length)));
            m_bytes.erase(0, headerEnd + 4 + length);
        }
        return true;
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_exited = false;
    int m_lastId = 0;
    std::string m_bytes;
    std::vector<json> m_messages;
    std::vector<json> m_taken;
};
