// A private X server: started on a display number it picks itself (-displayfd), waited for
// until it takes connections, stopped with the object.
#pragma once
#include <memory>
#include <string>
#include <vector>

class Child;

class Xvfb {
  public:
    // Options after the display's own, such as {"-screen", "0", "1600x1200x24"}.
    explicit Xvfb(const std::vector<std::string> &options);
    ~Xvfb();
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;

    // ":N" once it takes connections; empty when it did not start within 10 s.
    const std::string &display() const { return display_; }
    void stop();

  private:
    std::unique_ptr<Child> server_;
    std::string display_;
};
