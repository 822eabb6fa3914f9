// Runs the process in a given time zone while the object lives, then restores the old one.
#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

namespace testsupport {

class Zona {
public:
    explicit Zona(const char* tz)
    {
        if (const char* p = std::getenv("TZ")) {
            puvodni_ = p;
            mel_ = true;
        }
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~Zona()
    {
        if (mel_)
            ::setenv("TZ", puvodni_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    Zona(const Zona&) = delete;
    Zona& operator=(const Zona&) = delete;

private:
    std::string puvodni_;
    bool mel_ = false;
};

} // namespace testsupport
