// Scoped setters of host state: each sets some of the session's state and restores the previous state
// when it goes, so a test changes only what it names.
#pragma once
#include <string>
#include <vector>

#include "KyrUnicodeString.h"

// One key of a setting repository.
class ScopedSetting {
  public:
    ScopedSetting(const char* repository, const char* key, int value);
    ScopedSetting(const char* repository, const char* key, const std::vector<int>& values);
    ScopedSetting(const char* repository, const char* key, double value);
    ScopedSetting(const char* repository, const char* key, const char* text);
    ~ScopedSetting();
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

  private:
    void Save();
    std::string _repository, _key;
    int _type = 0;
    std::vector<int> _integers;
    std::vector<double> _doubles;
    KyrUnicodeString _text;
};

// An environment switch defined (with a value, empty by default) or hidden in the session.
class ScopedEnv {
  public:
    enum HideTag { Hide };
    explicit ScopedEnv(const char* name, const char* value = "");
    ScopedEnv(const char* name, HideTag);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Save();
    std::string _name;
    int _previous = 0;  // the overlay entry: 0 none, 1 defined, 2 hidden
    std::string _value;
};

// The development stage on (or off).
class ScopedDevelopmentStage {
  public:
    explicit ScopedDevelopmentStage(int on = 1);
    ~ScopedDevelopmentStage();
    ScopedDevelopmentStage(const ScopedDevelopmentStage&) = delete;
    ScopedDevelopmentStage& operator=(const ScopedDevelopmentStage&) = delete;

  private:
    int _previous;
};

// A trace channel switched on (or off) by name.
class ScopedTrace {
  public:
    explicit ScopedTrace(const char* name, int on = 1);
    ~ScopedTrace();
    ScopedTrace(const ScopedTrace&) = delete;
    ScopedTrace& operator=(const ScopedTrace&) = delete;

  private:
    std::string _name;
    int _previous;
};

// A change number of the annotation configurations forced on or off for the session.
class ScopedEffective {
  public:
    ScopedEffective(int change, int on);
    ~ScopedEffective();
    ScopedEffective(const ScopedEffective&) = delete;
    ScopedEffective& operator=(const ScopedEffective&) = delete;

  private:
    int _change;
    int _previous;  // -1 not forced
};
