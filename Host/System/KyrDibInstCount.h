// A named counter of live instances of a class, kept per process; modules count in a development stage only.
#pragma once
#include <string>

class KyrDibInstCount {
public:
    explicit KyrDibInstCount(const char* name) : _name(name ? name : "") {}
    const char* GetName() const { return _name.c_str(); }
    int Increment() { return ++_count; }
    int Decrement() { return --_count; }
    int GetCount() const { return _count; }

private:
    std::string _name;
    int _count = 0;
};
