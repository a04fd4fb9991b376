// A loopback HTTP server for the response target: it reads one request
// (head and announced body), answers with the bytes it was given, closes
// its side and waits for the client to go. One server for the whole run,
// serving one exchange at a time on 127.0.0.1.
#pragma once

#include <string>
#include <vector>

namespace kestara::fuzzing {

class ReplayServer {
 public:
  // Started on first use; it lives until the process ends.
  static ReplayServer& Instance();

  int port() const { return port_; }
  // The pieces go out one send each, in order, to the next client.
  void SetAnswer(std::vector<std::string> pieces);
  // Waits (bounded) until the exchange started after SetAnswer is over on
  // the server's side, so that no work of it spills into the next input.
  bool WaitServed();

 private:
  ReplayServer();
  void Serve();
  void Handle(int client);

  int listener_ = -1;
  int port_ = 0;
  struct Shared;
  Shared* shared_;
};

}  // namespace kestara::fuzzing
