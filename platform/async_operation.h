#pragma once
// Something that finishes in the background (a scene load, a web request); routines wait on it
// and the owner polls it once per frame.
#include <string>

namespace nw {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    // 0 when it begins; scene loads report up to 0.9 while loading and 1 once done.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

protected:
    void SetProgress(float p) { progress_ = p; }
    void Finish(std::string error = {}) {
        error_ = std::move(error);
        done_ = true;
        progress_ = 1.0f;
    }

private:
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
};

} // namespace nw
