/*
 * Sends requests from an HttpClient to servers on this machine and checks what the caller gets:
 * status, body, error text, thread and number of deliveries. Get takes a callback and Fetch
 * returns a handle to poll, but neither shows a result until the test's own thread calls Pump.
 * Tests therefore send first, loop in PumpUntil, and compare afterwards. The fixture's routes
 * answer, stall, redirect or break off on demand, while the TLS test sets up its own servers and
 * certificates. Values shared with server handlers are atomic; those written by client callbacks
 * are plain, since callbacks run inside Pump.
 */
#include "platform/services/http_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_certificates.h"

namespace hexfit {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using test::LocalHttpServer;

// Long enough for a loaded machine under the sanitizers; a bug fails here instead of hanging.
constexpr auto kPatience = 10s;

// Pumps the way the frame loop does until `done` holds; false when patience runs out.
bool PumpUntil(HttpClient& client, const std::function<bool()>& done) {
  // A steady clock, so a change of the system time can neither shorten nor stretch the wait.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The condition is tested before the deadline, so a result delivered by the last Pump still
  // counts. If it holds from the start, nothing is pumped at all.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    client.Pump();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A few more frames, so that a second delivery of anything would show.
void PumpFrames(HttpClient& client, int frames) {
  for (int i = 0; i < frames; ++i) {
    client.Pump();
    std::this_thread::sleep_for(2ms);
  }
}

// Reads the part after the question mark, so "/hop?5" gives 5. Text that is not a number gives 0.
int QueryNumber(const httplib::Request& request) {
  return std::atoi(test::Query(request).c_str());
}

void Answer(httplib::Response& response, int status, const std::string& body) {
  response.status = status;
  // With an empty body no content or content type is set, which suits the 204 answer.
  if (!body.empty()) response.set_content(body, "text/plain");
}

// 65536 bytes: small enough to build whole bodies in memory, and tested at exactly this size and
// at one byte more.
constexpr std::size_t kCap = 64 * 1024;

// Google Test builds a new fixture for each test, so routes and hit counts never carry over from
// one test to the next. A test may add routes of its own, such as /hold, after SetUp.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no request is ever sent to port 0.
    ASSERT_GT(server.Port(), 0);
    ASSERT_GT(refusing.Port(), 0);
    server.On("/hello", [](const Request&, Response& r) { Answer(r, 200, "hello"); });
    server.On("/empty", [](const Request&, Response& r) { Answer(r, 204, ""); });
    server.On("/missing", [](const Request&, Response& r) { Answer(r, 404, "no such page"); });
    server.On("/echo", [](const Request& q, Response& r) { Answer(r, 200, test::Query(q)); });
    server.On("/agent", [](const Request& q, Response& r) {
      Answer(r, 200, q.get_header_value("User-Agent"));
    });
    // Holds the answer until the client gives up or the server stops.
    server.On("/slow", [this](const Request&, Response& r) {
      // The condition never becomes true, so the hold can last five seconds, well past the
      // one-second time-out that the slow case is sent with.
      server.Hold([] { return false; }, 5s);
      Answer(r, 200, "late");
    });
    // A body of ?N bytes without a Content-Length, so only counting can stop it.
    server.On("/chunked", [](const Request& q, Response& r) {
      std::size_t left = static_cast<std::size_t>(QueryNumber(q));
      // The provider is called again and again until it reports the end, so the remaining count
      // lives inside the mutable lambda and shrinks with each call.
      r.set_chunked_content_provider("application/octet-stream",
                                     [left](std::size_t, httplib::DataSink& sink) mutable {
                                       if (left == 0) {
                                         sink.done();
                                         return true;
                                       }
                                       // At the cap, 65536 bytes leave as 16 pieces of 4096. One
                                       // byte more adds a 17th piece of a single byte, and that
                                       // one has to trip the limit.
                                       const std::size_t n = std::min<std::size_t>(left, 4096);
                                       left -= n;
                                       // The temporary string lives until the end of this
                                       // statement, so its data stays valid during the write.
                                       return sink.write(std::string(n, 'x').data(), n);
                                     });
    });
    server.On("/sized", [](const Request& q, Response& r) {
      // Here the whole body is known beforehand, so its length is announced in the headers, unlike
      // in /chunked.
      Answer(r, 200, std::string(static_cast<std::size_t>(QueryNumber(q)), 'x'));
    });
    server.On("/moved", [](const Request&, Response& r) { r.set_redirect("/hello", 302); });
    // ?N answers after N more redirects.
    server.On("/hop", [](const Request& q, Response& r) {
      // "/hop?2" leads to "/hop?1", then to "/hop?0", which answers: two redirects for N = 2.
      int n = QueryNumber(q);
      if (n == 0) {
        Answer(r, 200, "landed");
      } else {
        r.set_redirect("/hop?" + std::to_string(n - 1), 302);
      }
    });
    server.On("/cut", [](const Request&, Response& r) {
      // Ten bytes are promised and five are sent, so the client has a status of 200 but never a
      // whole body.
      r.set_content_provider(10, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("12345", 5);
        return false;  // hangs up halfway
      });
    });
    server.On("/to-file",
              [](const Request&, Response& r) { r.set_redirect("file:///etc/hostname", 302); });
    server.On("/to-ftp", [this](const Request&, Response& r) {
      // The target is a port that refuses connections. A client that did follow the redirect would
      // report a connection error, not the protocol error the test looks for.
      r.set_redirect("ftp://127.0.0.1:" + std::to_string(refusing.Port()) + "/x", 302);
    });
  }

  LocalHttpServer server;
  test::RefusingPort refusing;
  // Taken while the fixture is built, on the same thread that later runs the test body and calls
  // Pump.
  const std::thread::id mainThread = std::this_thread::get_id();
};

// One request and everything expected of its response. A failed row expects an empty body unless a
// whole answer arrived, as with the 404.
struct OutcomeCase {
  const char* name;
  std::string url;
  bool ok;
  // The status of the last answer whose headers arrived, even if its body was cut off or its
  // redirect refused; 0 when there was no answer.
  long status;
  std::string body;
  std::string errorFragment;  // empty when no error is expected
  bool shortTimeout = false;  // sent with the one-second total time-out
};

TEST_F(HttpClientTest, EveryRequestCompletesOnceOnTheMainThreadWithItsOutcome) {
  const std::string atCap(kCap, 'x');
  const std::string cap = std::to_string(kCap);
  const std::string overCap = std::to_string(kCap + 1);
  // The fragment "rotocol" leaves out the first letter, so it matches the word with or without a
  // capital.
  const std::vector<OutcomeCase> cases = {
      {"200 with a body", server.Url("/hello"), true, 200, "hello", ""},
      {"204 without a body", server.Url("/empty"), true, 204, "", ""},
      {"404 keeps its body", server.Url("/missing"), false, 404, "no such page", "404"},
      {"cut off after its headers", server.Url("/cut"), false, 200, "", "partial"},
      {"refused connection", refusing.Url("/hello"), false, 0, "", "connect"},
      {"slower than the total time-out", server.Url("/slow"), false, 0, "", "timed out", true},
      {"chunked answer at the cap", server.Url("/chunked?" + cap), true, 200, atCap, ""},
      {"chunked answer over the cap", server.Url("/chunked?" + overCap), false, 200, "",
       "larger than the limit"},
      {"sized answer at the cap", server.Url("/sized?" + cap), true, 200, atCap, ""},
      {"sized answer over the cap", server.Url("/sized?" + overCap), false, 200, "",
       "larger than the limit"},
      {"redirect followed", server.Url("/moved"), true, 200, "hello", ""},
      {"five redirects followed", server.Url("/hop?5"), true, 200, "landed", ""},
      {"a sixth redirect refused", server.Url("/hop?6"), false, 302, "", "redirect"},
      {"redirect to file:// refused", server.Url("/to-file"), false, 302, "", "rotocol"},
      {"redirect to ftp:// refused", server.Url("/to-ftp"), false, 302, "", "rotocol"},
      {"port out of range", "http://127.0.0.1:99999/hello", false, 0, "", "URL"},
      {"https to a plain server", "https://127.0.0.1:" + std::to_string(server.Port()) + "/hello",
       false, 0, "", "SSL"},
      {"ftp scheme", "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/hello", false, 0, "",
       "only http and https"},
      {"file scheme", "file:///etc/hostname", false, 0, "", "only http and https"},
      {"no scheme", "127.0.0.1/hello", false, 0, "", "only http and https"},
      {"empty address", "", false, 0, "", "only http and https"},
  };

  // Only the slow case gets the short time-out: on a loaded machine (a sanitizer build with every
  // test running at once) the others may well take longer than a second to be answered.
  HttpSettings settings;
  settings.connectTimeout = 10s;
  settings.totalTimeout = 20s;
  settings.maxBodyBytes = kCap;
  HttpSettings hurried = settings;
  hurried.totalTimeout = 1s;
  HttpClient client(settings);
  LogCapture log;

  // All three vectors have their final size before the first request, because the callbacks write
  // into them by index later on.
  std::vector<int> calls(cases.size(), 0);
  std::vector<bool> onMainThread(cases.size(), false);
  std::vector<HttpResponse> responses(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A request keeps the settings in force when it was sent, so the switch affects this row and
    // not those already under way.
    client.SetSettings(cases[i].shortTimeout ? hurried : settings);
    // The index is captured by value, since the callback runs after the loop has moved on.
    client.Get(cases[i].url, [&, i](const HttpResponse& response) {
      ++calls[i];
      onMainThread[i] = std::this_thread::get_id() == mainThread;
      responses[i] = response;
    });
  }
  const bool allDone = PumpUntil(
      client, [&] { return std::all_of(calls.begin(), calls.end(), [](int n) { return n > 0; }); });
  // A callback run twice would raise its count to 2 here, which the comparison with 1 below then
  // catches.
  PumpFrames(client, 5);
  EXPECT_TRUE(allDone);

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const OutcomeCase& c = cases[i];
    const HttpResponse& r = responses[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(calls[i], 1);
    EXPECT_TRUE(onMainThread[i]);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.status, c.status);
    // Searching backwards from position 0 is a test for a prefix. The 404 is completed though not
    // ok, while the answer cut off after its headers is not completed despite its status of 200.
    EXPECT_EQ(r.Text(), c.body);
    // Whole answers only: a status alone (from the headers of a cut-off one) is not one.
    EXPECT_EQ(r.completed, r.ok || r.error.rfind("HTTP status ", 0) == 0);
    if (c.errorFragment.empty()) {
      EXPECT_EQ(r.error, "");
    } else {
      EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
    }
    // One warning per failed request, naming its address; nothing for a success.
    int warnings = 0;
    for (const LogEntry& e : log.Entries()) {
      // The word after the address closes the match. For the empty address the text holds two
      // spaces in a row, so no other row's warning fits it.
      if (e.text.find("HTTP GET " + c.url + " failed") != std::string::npos) {
        EXPECT_EQ(e.level, LogLevel::Warning);
        ++warnings;
      }
    }
    EXPECT_EQ(warnings, c.ok ? 0 : 1);
  }
}

TEST_F(HttpClientTest, FetchChangesOnlyInPumpAndReportsItsOutcome) {
  HttpClient client;
  auto hello = client.Fetch(server.Url("/hello"));
  auto missing = client.Fetch(server.Url("/missing"));
  // This address is refused without any network traffic, yet its outcome has to wait for Pump like
  // the others.
  auto refused = client.Fetch("file:///etc/hostname");

  // Whatever the worker has finished meanwhile, a reader sees nothing before the next Pump.
  ASSERT_TRUE(server.WaitForHits("/hello", 1, kPatience));
  ASSERT_TRUE(server.WaitForHits("/missing", 1, kPatience));
  // Both requests have reached the server; the pause gives the answers time to come back, so that
  // a handle still not done is due to the missing Pump and not to a slow answer.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(hello->IsDone());
  EXPECT_FALSE(missing->IsDone());
  EXPECT_FALSE(refused->IsDone());
  // An empty error before completion does not mean success; IsDone has to be asked first.
  EXPECT_EQ(hello->Error(), "");

  EXPECT_TRUE(
      PumpUntil(client, [&] { return hello->IsDone() && missing->IsDone() && refused->IsDone(); }));
  EXPECT_EQ(hello->Error(), "");
  EXPECT_EQ(hello->Status(), 200);
  EXPECT_EQ(hello->Text(), "hello");
  EXPECT_EQ(hello->Bytes(), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));

  EXPECT_NE(missing->Error().find("404"), std::string::npos) << missing->Error();
  EXPECT_EQ(missing->Status(), 404);
  // A failing status still delivers the body that came with it.
  EXPECT_EQ(missing->Text(), "no such page");

  EXPECT_NE(refused->Error().find("only http and https"), std::string::npos);
  EXPECT_EQ(refused->Status(), 0);
  EXPECT_TRUE(refused->Bytes().empty());
}

TEST_F(HttpClientTest, TheMainThreadNeverWaitsForTheNetwork) {
  // The server holds its answers until the test lets them go. Had Get, Fetch or Pump waited
  // for the answer, they would only have returned once the hold ran out, answering "expired".
  std::atomic<bool> released{false};
  server.On("/hold", [&](const Request&, Response& r) {
    // Hold returns true when the condition came to hold and false when its time ran out, so the
    // text of the answer tells which of the two happened.
    Answer(r, 200, server.Hold([&] { return released.load(); }, 5s) ? "released" : "expired");
  });
  HttpClient client;
  std::string gotten;
  client.Get(server.Url("/hold"), [&](const HttpResponse& r) { gotten = r.Text(); });
  auto fetch = client.Fetch(server.Url("/hold"));
  PumpFrames(client, 3);
  // Once both requests are at the server, nothing but the hold keeps the answers back, and the
  // Pump that follows must still return without one.
  ASSERT_TRUE(server.WaitForHits("/hold", 2, kPatience));
  client.Pump();
  EXPECT_EQ(gotten, "");
  EXPECT_FALSE(fetch->IsDone());

  // Set only after the checks above, because from here on an answer may arrive at any time.
  released = true;
  EXPECT_TRUE(PumpUntil(client, [&] { return !gotten.empty() && fetch->IsDone(); }));
  EXPECT_EQ(gotten, "released");
  EXPECT_EQ(fetch->Text(), "released");
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsRunningTransfers) {
  std::atomic<int> abandoned{0};
  // The answer is streamed, so the server sees the client leave while it holds the body back.
  server.On("/hold", [&](const Request&, Response& r) {
    r.set_chunked_content_provider("text/plain", [&](std::size_t, httplib::DataSink& sink) {
      bool gone = false;
      server.Hold(
          sink, [] { return false; }, 5s, &gone);
      // Counts only clients that left during the hold. If the five seconds run out first, the flag
      // stays false and the final count falls short of 4.
      if (gone) ++abandoned;
      sink.write("too late", 8);
      sink.done();
      return true;
    });
  });
  int calls = 0;
  auto client = std::make_unique<HttpClient>();
  for (int i = 0; i < 3; ++i) {
    client->Get(server.Url("/hold"), [&](const HttpResponse&) { ++calls; });
  }
  auto fetch = client->Fetch(server.Url("/hold"));
  // Needs no server to fail, so its result may already be waiting for a Pump when the client is
  // destroyed. It must be dropped without calling the callback.
  client->Get("ftp://127.0.0.1/never-pumped", [&](const HttpResponse&) { ++calls; });
  // Three Gets and one Fetch make four. Destroying the client earlier could cancel a request
  // before the server has seen it, and that one would never be counted as abandoned.
  ASSERT_TRUE(server.WaitForHits("/hold", 4, kPatience));

  client.reset();

  // Every connection is dropped by the client itself, long before the server's hold runs out.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The server notices a closed connection on its own threads, some time after the destructor has
  // returned, so the count is polled.
  while (abandoned < 4 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(abandoned, 4);
  EXPECT_EQ(calls, 0);
  // The handle outlives the client and stays readable, but it never becomes done.
  EXPECT_FALSE(fetch->IsDone());
}

TEST_F(HttpClientTest, ACallbackCanSendTheNextRequest) {
  // A download queue starts its next transfer from the completion of the previous one.
  HttpClient client;
  std::vector<std::string> answers;
  // A named std::function, because the callback has to call it again. The callback holds it by
  // reference, so it must live until the last answer is in.
  std::function<void(int)> send = [&](int n) {
    client.Get(server.Url("/echo?" + std::to_string(n)), [&, n](const HttpResponse& r) {
      answers.push_back(r.Text());
      // Runs inside Pump, so Get is entered while the client is delivering a result. Starting at
      // 1, the chain sends 2 and 3 and then stops.
      if (n < 3) send(n + 1);
    });
  };
  send(1);
  EXPECT_TRUE(PumpUntil(client, [&] { return answers.size() >= 3; }));
  PumpFrames(client, 5);
  // Checks the order as well as the number: each request was sent only after the answer before it.
  EXPECT_EQ(answers, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
  HttpClient client;
  // Each round sends one Get and one Fetch, so 80 requests are outstanding together.
  constexpr int kRequests = 40;
  std::vector<std::string> answers(kRequests);
  std::vector<int> calls(kRequests, 0);
  std::vector<std::shared_ptr<HttpFetch>> fetches;
  for (int i = 0; i < kRequests; ++i) {
    client.Get(server.Url("/echo?" + std::to_string(i)), [&, i](const HttpResponse& r) {
      ++calls[i];
      answers[i] = r.Text();
    });
    // The letter f keeps a Fetch answer apart from the Get answer with the same number, so a
    // mix-up between the two shows.
    fetches.push_back(client.Fetch(server.Url("/echo?f" + std::to_string(i))));
  }
  EXPECT_TRUE(PumpUntil(client, [&] {
    return std::all_of(calls.begin(), calls.end(), [](int n) { return n > 0; }) &&
           std::all_of(fetches.begin(), fetches.end(), [](auto& f) { return f->IsDone(); });
  }));
  PumpFrames(client, 5);
  for (int i = 0; i < kRequests; ++i) {
    EXPECT_EQ(calls[i], 1) << i;
    EXPECT_EQ(answers[i], std::to_string(i));
    EXPECT_EQ(fetches[i]->Text(), "f" + std::to_string(i));
  }
}

TEST_F(HttpClientTest, SettingsApplyToRequestsSentAfterTheChange) {
  HttpClient client;
  std::vector<HttpResponse> responses(3);
  int calls = 0;
  // Builds a callback that stores its response in slot i. The index is copied because the argument
  // is gone by the time the callback runs.
  auto keep = [&](int i) {
    return [&, i](const HttpResponse& r) {
      responses[i] = r;
      ++calls;
    };
  };
  client.Get(server.Url("/agent"), keep(0));
  // A copy: changing it has no effect on the client until SetSettings is called.
  HttpSettings probe = client.Settings();
  probe.userAgent = "probe/2";
  client.SetSettings(probe);
  client.Get(server.Url("/agent"), keep(1));
  // "hello" has five bytes, one more than this limit.
  probe.maxBodyBytes = 4;
  client.SetSettings(probe);
  client.Get(server.Url("/hello"), keep(2));

  EXPECT_TRUE(PumpUntil(client, [&] { return calls == 3; }));
  // No Pump has run between the sends, so the first request can show the default agent only if it
  // took its settings when it was sent.
  EXPECT_EQ(responses[0].Text(), HttpSettings{}.userAgent);
  EXPECT_EQ(responses[1].Text(), "probe/2");
  EXPECT_FALSE(responses[2].ok);
  EXPECT_NE(responses[2].error.find("larger than the limit of 4 bytes"), std::string::npos);
}

// Answers over TLS count only from a peer whose certificate chains to a trusted authority and
// names the host that was asked for. These servers hold certificates from an authority made for
// this test, which no system's store knows; the client trusts it only when told to, and never by
// looking away from the check.
TEST(HttpsTest, OnlyAPeerCertifiedForItsNameByATrustedAuthorityIsAnswered) {
  testing::TempFolder folder;
  test::TestCertificates authority;
  ASSERT_TRUE(authority.Valid());
  const std::string caFile = (folder / "ca.pem").string();
  ASSERT_TRUE(authority.WriteAuthority(caFile));
  testing::WriteAll(folder / "junk.pem", "not a certificate\n");
  // Both the address and the host name are certified, since the cases ask for this server in both
  // ways.
  test::TestCertificates::Server local = authority.Sign({"IP:127.0.0.1", "DNS:localhost"});
  // Signed by the same authority, so the name is the only thing that can make the client refuse
  // this server.
  test::TestCertificates::Server other = authority.Sign({"DNS:elsewhere.test"});
  ASSERT_TRUE(local.certificate && other.certificate);
  // The servers get raw pointers. The certificates and keys stay owned by the objects above, which
  // are declared first and so are destroyed last.
  LocalHttpServer tls(local.certificate.get(), local.key.get());
  LocalHttpServer misnamed(other.certificate.get(), other.key.get());
  ASSERT_GT(tls.Port(), 0);
  ASSERT_GT(misnamed.Port(), 0);
  for (LocalHttpServer* s : {&tls, &misnamed}) {
    s->On("/hello", [](const Request&, Response& r) { Answer(r, 200, "hello over TLS"); });
  }

  struct Case {
    const char* name;
    std::string url;
    std::string caFile;  // empty: the system's store
    bool ok;
    std::string errorFragment;
  };
  const std::string byName = "https://localhost:" + std::to_string(tls.Port()) + "/hello";
  const std::vector<Case> cases = {
      {"the system's store does not know the authority", tls.Url("/hello"), "", false,
       "certificate problem"},
      {"the authority given", tls.Url("/hello"), caFile, true, ""},
      {"the authority given, asked by host name", byName, caFile, true, ""},
      {"a certificate for another name", misnamed.Url("/hello"), caFile, false, "host name"},
      {"the authority's file missing", tls.Url("/hello"), (folder / "none.pem").string(), false,
       "certificate file"},
      {"the authority's file holds no certificate", tls.Url("/hello"),
       (folder / "junk.pem").string(), false, "certificate file"},
  };

  // One client serves all cases, so an authority accepted for one request must not carry over to
  // another that was sent without it.
  HttpClient client;
  std::vector<HttpResponse> responses(cases.size());
  std::vector<int> calls(cases.size(), 0);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Starts from the defaults each time, so only the authority's file differs between requests.
    HttpSettings settings;
    settings.caFile = cases[i].caFile;
    client.SetSettings(settings);
    client.Get(cases[i].url, [&, i](const HttpResponse& r) {
      responses[i] = r;
      ++calls[i];
    });
  }
  EXPECT_TRUE(PumpUntil(client, [&] {
    return std::all_of(calls.begin(), calls.end(), [](int n) { return n > 0; });
  }));
  int answered = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const HttpResponse& r = responses[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (c.ok) {
      ++answered;
      EXPECT_EQ(r.status, 200);
      EXPECT_EQ(r.Text(), "hello over TLS");
    } else {
      // Refused during the handshake: no request went out, no answer came back.
      EXPECT_EQ(r.status, 0);
      EXPECT_TRUE(r.body.empty());
      EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
    }
  }
  // Two cases are expected to succeed, so the server should have seen exactly two requests;
  // refused ones never get as far as a handler.
  EXPECT_EQ(tls.Hits("/hello"), answered);
  EXPECT_EQ(misnamed.Hits("/hello"), 0);
}

}  // namespace
}  // namespace hexfit
