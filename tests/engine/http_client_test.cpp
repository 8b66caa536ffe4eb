/*
 * Runs the curl client against HTTP and HTTPS servers on the loopback address. A request goes out
 * through Client().Send with an owner and a completion, and the completion runs in a later step,
 * so the tests alternate between awaiting replies and stepping the runtime until a condition
 * holds. The server answers on threads of its own, and its /slow route blocks until the fixture is
 * torn down. The tests cover headers, redirects, forms, errors, the lifetime of completions and
 * the checking of certificates.
 */
#include <atomic>
#include <future>

#include <gmock/gmock.h>

#include "engine/assets/scenes.h"
#include "engine/platform/curl_client.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/https_loopback.h"

namespace mergehold {
namespace {

using httplib::Request;
using httplib::Response;

class HttpClientTest : public EngineTest {
 protected:
  HttpClientTest() { Runtime::Provide<HttpClient>(MakeCurlClient()); }

  // The order matters. Resetting the runtime first drops the client with its pending requests;
  // setting the promise then lets a handler that waits in /slow return before server_ is
  // destroyed, which happens after this body.
  ~HttpClientTest() override {
    runtime.reset();
    release_.set_value();
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", Port(), path); }
  static HttpClient& Client() { return Runtime::Get<HttpClient>(); }

  // Steps until the condition holds. The limit of 20 seconds turns a reply that does not come into
  // a thrown error instead of a test that hangs.
  void StepUntil(const std::function<bool()>& condition) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("nothing happened");
      Client().AwaitReplies(0.01f);
      Step();
    }
  }

  HttpResponse Fetch(HttpRequest request) const {
    std::optional<HttpResponse> reply;
    Client().Send(&*runtime, std::move(request), [&](const HttpResponse& response) { reply = response; });
    // A completion must not run inside Send, where the caller may not be ready for it; it comes
    // with a later step.
    EXPECT_FALSE(reply) << "completed inside Send";
    StepUntil([&] { return reply.has_value(); });
    return *reply;
  }

  int Port() const { return server_.Port(); }

  // Set on a thread of the server and read on that of the test, hence atomic.
  std::atomic<bool> slowArrived = false;

 private:
  void AddRoutes(httplib::Server& routes) {
    routes.Get("/echo", [](const Request& request, Response& response) {
      response.set_header("X-Answer", request.get_header_value("X-Question"));
      response.set_content(std::string(100, 'x'), "text/plain");
    });
    routes.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
    // get_future may be called only once for a promise, so the future is taken when the route is
    // added. Shared, it can be copied with the handler and waited on by several requests.
    routes.Get("/slow", [this, released = release_.get_future().share()](const Request&, Response&) {
      slowArrived = true;
      released.wait();
    });
    routes.Post("/form", [](const Request& request, Response& response) {
      response.set_content(request.get_param_value("a b") + "|" + request.get_param_value("code"),
                           "text/plain");
    });
  }

  // Declared before server_, whose routes use it: it is constructed earlier and destroyed later.
  std::promise<void> release_;
  LoopbackServer server_{std::bind_front(&HttpClientTest::AddRoutes, this)};
};

TEST_F(HttpClientTest, GetCarriesHeadersBothWaysAndFollowsRedirects) {
  for (const char* path : {"/echo", "/moved"}) {
    // The body of /echo has exactly 100 bytes, so the limit is inclusive; a limit of 99 fails in
    // TellsNetworkErrorsFromHttpErrors.
    const HttpResponse reply =
        Fetch({.url = Url(path), .headers = {{"X-Question", "why"}}, .maxReplyBytes = 100});
    EXPECT_TRUE(reply.Succeeded()) << reply.error;
    EXPECT_EQ(reply.Header("x-answer"), "why");
    // After a redirect, only the headers of the final reply may be seen, not the Location of the
    // first.
    EXPECT_EQ(reply.Header("location"), "");
    EXPECT_EQ(reply.body, std::string(100, 'x'));
  }
}

TEST_F(HttpClientTest, PostEscapesItsForm) {
  // Each character here would change the form if sent as it is: a plus would be read as a space,
  // an ampersand would begin another pair, and %20 would turn into a space.
  const HttpRequest::Pairs form = {{"a b", "1+1=2"}, {"code", "x&code=勇%20"}};
  EXPECT_EQ(Fetch({.url = Url("/form"), .form = form}).body, "1+1=2|x&code=勇%20");
}

TEST_F(HttpClientTest, TellsNetworkErrorsFromHttpErrors) {
  const HttpResponse missing = Fetch({.url = Url("/missing")});
  EXPECT_TRUE(missing.IsHttpError());
  EXPECT_FALSE(missing.IsNetworkError());

  const HttpRequest failing[] = {{.url = "http://127.0.0.1:1/"},
                                 {.url = Url("/slow"), .timeoutSeconds = 0.05f},
                                 {.url = Url("/echo"), .maxReplyBytes = 99},
                                 {.url = "file:///etc/hostname"},
                                 {.url = ""}};
  for (const HttpRequest& request : failing) {
    const HttpResponse reply = Fetch(request);
    EXPECT_TRUE(reply.IsNetworkError()) << request.url;
    // What had arrived before the failure, such as the bytes below the limit, is not handed out.
    EXPECT_EQ(reply.body, "");
    EXPECT_NE(reply.error, "");
  }
}

TEST_F(HttpClientTest, ACompletionMaySendAgainAndThrow) {
  bool secondDone = false;
  // The exception leaves the completion after the second request was sent. It must be logged once,
  // without ending the step or losing that request.
  Client().Send(&*runtime, {.url = Url("/missing")}, [&](const HttpResponse&) {
    Client().Send(&*runtime, {.url = Url("/echo")}, [&](const HttpResponse&) { secondDone = true; });
    throw std::runtime_error("broken");
  });
  StepUntil([&] { return secondDone; });
  EXPECT_EQ(log.Take(LogLevel::Error), std::vector<std::string>{"broken"});
}

TEST_F(HttpClientTest, AnUnloadedSceneAbandonsItsPendingRequest) {
  Assets().Define("Scenes/Empty", R"({"name": "empty"})");
  SceneObject& asker = World::Current().SceneRoot().AddChild("asker");
  auto captured = std::make_shared<int>();
  const std::weak_ptr<int> completion = captured;
  // The completion becomes the only owner of the int, so the weak pointer expires just when the
  // client has destroyed the completion.
  Client().Send(&asker, {.url = Url("/slow")}, [&asker, held = std::move(captured)](const HttpResponse&) {
    ADD_FAILURE() << asker.Name() << " was called back";
  });
  // Makes sure that the request is under way at the server, and not merely queued, when the scene
  // goes.
  StepUntil([&] { return slowArrived.load(); });

  Scenes::Current().Load("Empty");
  Step(2);
  EXPECT_TRUE(completion.expired());
  EXPECT_TRUE(Fetch({.url = Url("/echo")}).Succeeded());
}

TEST_F(HttpClientTest, HttpsTrustsTheNamedAuthorityForItsOwnHostOnly) {
  const HttpsLoopback https;
  const TestAuthority stranger;
  const auto answer = [](httplib::Server& routes) {
    routes.Get("/", [](const Request&, Response& response) {
      // Else the server, when it stops, waits for the next request on this connection for seconds.
      response.set_header("Connection", "close");
      response.set_content("hello", "text/plain");
    });
  };
  struct Case {
    const TestAuthority* issuer;
    const char* host;  ///< That the certificate names.
    bool named;        ///< Whether the client is given the authority's bundle.
    bool trusted;
  };
  const Case cases[] = {{&https.Authority(), "127.0.0.1", true, true},
                        {&https.Authority(), "127.0.0.1", false, false},
                        {&https.Authority(), "localhost", true, false},
                        {&stranger, "127.0.0.1", true, false}};
  for (const auto& [issuer, host, named, trusted] : cases) {
    SCOPED_TRACE(fmt::format("{} for {}, checked against {}", issuer == &stranger ? "another's" : "issued",
                             host, named ? "the named" : "the system's"));
    const LoopbackServer server = https.Serve(answer, host, issuer);
    Runtime::Provide<HttpClient>(MakeCurlClient(named ? https.Bundle() : std::filesystem::path()));
    const HttpResponse reply = Fetch({.url = HttpsLoopback::Url(server)});
    EXPECT_EQ(reply.Succeeded(), trusted) << reply.error;
    EXPECT_EQ(reply.IsNetworkError(), !trusted);
    EXPECT_EQ(reply.body, trusted ? "hello" : "");
    // Else a wrong bundle would look like a game offline. The log says which certificate failed, and how.
    const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
    if (trusted) {
      EXPECT_THAT(warnings, testing::IsEmpty());
    } else {
      EXPECT_THAT(warnings, testing::ElementsAre(testing::AllOf(
                                testing::StartsWith(fmt::format(
                                    "the HTTPS request to https://127.0.0.1:{} failed: ", server.Port())),
                                testing::HasSubstr("certificate"))));
      EXPECT_THAT(reply.error, testing::HasSubstr("certificate"));
    }
  }
}

}  // namespace
}  // namespace mergehold
