// The host's connect: no password in the connection string, a password box only when the
// server asks for a password libpq could not find, a bounded wait and TCP keepalives.
#include "HostSession.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <thread>

using namespace velta::test;
using velta::host::HostSession;
using velta::host::HostSettings;

namespace {

// A TCP socket on 127.0.0.1 that listens. With serving off it accepts connections (through
// the system's backlog) and never answers; with serving on it asks every login for a
// clear-text password, keeps what it receives and refuses the login.
class LocalServer
{
public:
    explicit LocalServer(bool serving)
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(m_socket, 8) != 0
            || getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        m_port = ntohs(address.sin_port);
        if (serving)
            m_thread = std::thread([this] { serve(); });
    }

    ~LocalServer()
    {
        shutdown(m_socket, SHUT_RDWR); // ends a waiting accept()
        if (m_thread.joinable())
            m_thread.join();
        close(m_socket);
    }

    QString conninfo() const
    {
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=velta user=velta_app sslmode=disable").arg(m_port);
    }

    std::vector<std::string> passwords() const
    {
        std::lock_guard lock(m_mutex);
        return m_passwords;
    }

private:
    static bool readAll(int fd, char *data, size_t size)
    {
        for (size_t done = 0; done < size;) {
            const ssize_t n = recv(fd, data + done, size - done, 0);
            if (n <= 0)
                return false;
            done += size_t(n);
        }
        return true;
    }

    // One message body after its 4-byte length (which counts itself).
    static bool readBody(int fd, std::string *body)
    {
        uint32_t length = 0;
        if (!readAll(fd, reinterpret_cast<char *>(&length), 4) || ntohl(length) < 4)
            return false;
        body->resize(ntohl(length) - 4);
        return readAll(fd, body->data(), body->size());
    }

    static void sendMessage(int fd, char type, const std::string &body)
    {
        const uint32_t length = htonl(uint32_t(body.size() + 4));
        std::string out(1, type);
        out.append(reinterpret_cast<const char *>(&length), 4).append(body);
        send(fd, out.data(), out.size(), MSG_NOSIGNAL);
    }

    void serve()
    {
        for (int fd; (fd = accept(m_socket, nullptr, nullptr)) >= 0; close(fd))
            login(fd);
    }

    void login(int fd)
    {
        std::string body;
        for (;;) { // encryption requests are declined with 'N'; then the start-up packet
            if (!readBody(fd, &body) || body.size() < 4)
                return;
            const uint32_t code = ntohl(*reinterpret_cast<const uint32_t *>(body.data()));
            if (code != 80877103 && code != 80877104)
                break;
            send(fd, "N", 1, MSG_NOSIGNAL);
        }
        const uint32_t clearText = htonl(3);
        sendMessage(fd, 'R', std::string(reinterpret_cast<const char *>(&clearText), 4));
        char type = 0;
        if (!readAll(fd, &type, 1) || type != 'p' || !readBody(fd, &body))
            return;
        {
            std::lock_guard lock(m_mutex);
            m_passwords.emplace_back(body.c_str());
        }
        static const char refusal[] = "SFATAL\0VFATAL\0C28P01\0Mpassword authentication failed\0";
        sendMessage(fd, 'E', std::string(refusal, sizeof refusal)); // the array's own NUL ends the fields
    }

    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_passwords;
};

// The value of each of the connection's parameters.
std::map<std::string, std::string> parametersOf(PGconn *conn)
{
    std::map<std::string, std::string> out;
    PQconninfoOption *options = PQconninfo(conn);
    for (PQconninfoOption *o = options; o->keyword; ++o)
        out[o->keyword] = o->val ? o->val : "";
    PQconninfoFree(options);
    return out;
}

} // namespace

// Catches a password accepted in the connection string (visible in the process list), in the
// keyword form and in both places of a URI, and a refusal that repeats the password.
TEST(HostConnection, RefusesPasswordInConnectionString)
{
    TestDatabase db;
    const std::string uri = "postgresql:///" + db.name();
    for (const std::string &conninfo : {db.conninfo("velta_app") + " password=s3cret",
                                        db.conninfo("velta_app") + " password = 's3cret'",
                                        uri + "?user=velta_app&password=s3cret",
                                        "postgresql://velta_app:s3cret@/" + db.name()}) {
        HostSettings settings;
        settings.conninfo = QString::fromStdString(conninfo);
        HostSession session;
        QString error;
        EXPECT_FALSE(session.connect(settings, &error)) << conninfo;
        EXPECT_EQ(session.handle(), nullptr) << conninfo;
        for (const char *place : {"PGPASSWORD", "~/.pgpass", "service file"})
            EXPECT_TRUE(error.contains(QLatin1String(place))) << conninfo << ": " << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("s3cret"))) << error.toStdString();
    }
}

// Catches a password box that is not shown when the server wants a password libpq lacks, one
// shown although PGPASSWORD holds it, a typed password that does not reach the server, and a
// declined box or a missing one without a message saying what happened or where to put it.
TEST(HostConnection, AsksForPasswordOnlyWhenServerWantsOneLibpqLacks)
{
    struct Case {
        const char *pgpassword; // nullptr: unset
        bool withPrompt;
        bool answer;
        int prompts;
        std::vector<std::string> received;
        const char *error;
    };
    const std::vector<Case> cases = {
        {nullptr, true, true, 1, {"typed-pw"}, "password authentication failed"},
        {"env-pw", true, true, 0, {"env-pw"}, "password authentication failed"},
        {nullptr, true, false, 1, {}, "no password was given for velta_app@127.0.0.1:"},
        {nullptr, false, false, 0, {}, "PGPASSWORD"},
    };
    for (const auto &c : cases) {
        if (c.pgpassword)
            qputenv("PGPASSWORD", c.pgpassword);
        else
            qunsetenv("PGPASSWORD");
        LocalServer server(true);
        HostSettings settings;
        settings.conninfo = server.conninfo() + QStringLiteral(" passfile=/nonexistent");
        HostSession session;
        int prompts = 0;
        if (c.withPrompt)
            session.setPasswordPrompt([&](const QString &login, QString *password) {
                ++prompts;
                EXPECT_TRUE(login.startsWith(QLatin1String("velta_app@127.0.0.1:"))) << login.toStdString();
                *password = QStringLiteral("typed-pw");
                return c.answer;
            });
        QString error;
        EXPECT_FALSE(session.connect(settings, &error));
        EXPECT_EQ(prompts, c.prompts) << c.received.size();
        EXPECT_EQ(server.passwords(), c.received);
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
    }
    qunsetenv("PGPASSWORD");

    // A server that asks for no password never shows the box.
    TestDatabase db;
    HostSettings settings;
    settings.conninfo = QString::fromStdString(db.conninfo("velta_app"));
    HostSession session;
    int prompts = 0;
    session.setPasswordPrompt([&](const QString &, QString *) { return ++prompts > 0; });
    QString error;
    EXPECT_TRUE(session.connect(settings, &error)) << error.toStdString();
    EXPECT_EQ(prompts, 0);
}

// Catches a connect that waits forever on a server that accepts the connection and never
// answers, and a failure that does not say the server did not answer in time.
TEST(HostConnection, SilentServerEndsInTimeout)
{
    qunsetenv("PGCONNECT_TIMEOUT");
    LocalServer silent(false);
    HostSettings settings;
    settings.conninfo = silent.conninfo();
    settings.connectTimeoutSeconds = 2;
    HostSession session;
    QString error;
    EXPECT_FALSE(session.connect(settings, &error));
    EXPECT_TRUE(error.contains(QLatin1String("did not answer within 2 seconds"))) << error.toStdString();
}

// Catches a connection without TCP keepalives or connect timeout, and defaults that replace
// what the user's connection string sets.
TEST(HostConnection, KeepalivesAndTimeoutUnlessConnectionStringSetsThem)
{
    qunsetenv("PGCONNECT_TIMEOUT");
    struct Case {
        std::string extra;
        std::map<std::string, std::string> expected;
    };
    const std::vector<Case> cases = {
        {"", {{"connect_timeout", "10"}, {"keepalives", "1"}, {"keepalives_idle", "30"},
              {"keepalives_interval", "10"}, {"keepalives_count", "3"}}},
        {" connect_timeout=33 keepalives=0 keepalives_idle=77",
         {{"connect_timeout", "33"}, {"keepalives", "0"}, {"keepalives_idle", "77"},
          {"keepalives_interval", "10"}, {"keepalives_count", "3"}}},
    };
    TestDatabase db;
    for (const auto &c : cases) {
        HostSettings settings;
        settings.conninfo = QString::fromStdString(db.conninfo("velta_app") + c.extra);
        HostSession session;
        QString error;
        ASSERT_TRUE(session.connect(settings, &error)) << error.toStdString();
        const auto parameters = parametersOf(session.handle());
        for (const auto &[keyword, value] : c.expected)
            EXPECT_EQ(parameters.at(keyword), value) << keyword << " with '" << c.extra << "'";
    }
}
