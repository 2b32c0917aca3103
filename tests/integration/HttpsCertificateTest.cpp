// The development server over HTTPS with a certificate made at run time by a throwaway
// certificate authority: the client refuses the server while it does not trust that authority and
// talks to it once the authority is installed. Verification is never turned off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/net/CurlHttpTransport.h"
#include "platform/net/HttpRequestData.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"

namespace {

namespace fs = std::filesystem;

int& Counter() {
    static int counter = 0;
    return counter;
}

// A certificate authority and a server certificate for 127.0.0.1 that it signed, in a directory
// of their own that goes away with them.
class ThrowawayAuthority {
public:
    ThrowawayAuthority() {
        dir_ = fs::temp_directory_path() / ("tf-ca-" + std::to_string(::getpid()) + "-" + std::to_string(Counter()++));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "server.ext") << "subjectAltName=IP:127.0.0.1\n";
        const std::string d = dir_.string();
        const std::string quiet = " > /dev/null 2>&1";
        ok_ = Run("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=Throwaway-CA -keyout " + d +
                  "/ca.key -out " + d + "/ca.pem" + quiet) &&
              Run("openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout " + d + "/server.key -out " + d +
                  "/server.csr" + quiet) &&
              Run("openssl x509 -req -days 1 -in " + d + "/server.csr -CA " + d + "/ca.pem -CAkey " + d +
                  "/ca.key -CAcreateserial -extfile " + d + "/server.ext -out " + d + "/server.pem" + quiet);
    }
    ~ThrowawayAuthority() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    bool Ok() const { return ok_; }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

private:
    static bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

    fs::path dir_;
    bool ok_ = false;
};

std::shared_ptr<Platform::HttpRequest> Heartbeat(Platform::CurlHttpTransport& transport, const std::string& baseUrl) {
    auto data = Platform::HttpRequestData::Post(baseUrl + "api/player/heartbeat", {0xa0},
                                                {{"Content-Type", "application/x-msgpack"}});
    data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
    auto request = transport.Send(std::move(data));
    EXPECT_TRUE(TestSupport::StepUntilDone(transport, *request));
    return request;
}

TEST(HttpsCertificateTest, TheClientTalksToTheServerOnlyOnceItTrustsTheServersAuthority) {
    ThrowawayAuthority authority;
    ASSERT_TRUE(authority.Ok()) << "openssl could not make the certificates";
    TestSupport::DevServerProcess server;
    ASSERT_TRUE(server.Start({"--cert", authority.Path("server.pem"), "--key", authority.Path("server.key")}))
        << server.Problem();
    ASSERT_EQ(server.BaseUrl().rfind("https://", 0), 0u);

    Platform::CurlHttpTransport untrusting;
    const auto refused = Heartbeat(untrusting, server.BaseUrl());
    EXPECT_TRUE(refused->IsTransportError());
    EXPECT_NE(refused->Status(), 200);

    Platform::CurlHttpTransport trusting;
    trusting.SetCertificateAuthorities(authority.Path("ca.pem"));
    const auto answered = Heartbeat(trusting, server.BaseUrl());
    EXPECT_FALSE(answered->HasError()) << answered->Error();
    EXPECT_EQ(answered->Status(), 200);

    // Another authority's certificate is still refused by the trusting client.
    ThrowawayAuthority other;
    ASSERT_TRUE(other.Ok());
    Platform::CurlHttpTransport wrong;
    wrong.SetCertificateAuthorities(other.Path("ca.pem"));
    EXPECT_TRUE(Heartbeat(wrong, server.BaseUrl())->IsTransportError());
}

TEST(HttpsCertificateTest, AServerWithoutAReadableCertificateDoesNotStart) {
    TestSupport::DevServerProcess server;
    EXPECT_FALSE(server.Start({"--cert", "/nonexistent/server.pem", "--key", "/nonexistent/server.key"}));
}

}  // namespace
