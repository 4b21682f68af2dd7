// Trace channels: made once per process (at load) with a name, a description, an activity flag, an output
// and a buffer size. A line is printed, printf style, only when the channel is active: when it was made
// active, or when its name is switched on in the session. Printed lines go to the session's trace buffer
// and to the channel's output ("STDERR" or "STDOUT"; any other output is the buffer only).
#pragma once
#include <string>

class KyrTrace {
  public:
    explicit KyrTrace(const char* name, const char* description = "", int active = 0, const char* output = "STDERR",
                      int size = 1024);

    const char* GetName() const { return _name.c_str(); }
    const char* GetDescription() const { return _description.c_str(); }
    const char* GetOutput() const { return _output.c_str(); }
    int GetSize() const { return _size; }
    int IsActive() const;

    // Prints when active; the line is cut to the channel's size. Answers the bytes printed.
    int TraPrint(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // Switches channels of that name on or off in the current session.
    static void SetActive(const char* name, int on);
    static int IsActive(const char* name);
    // What the session's channels printed, and clearing it.
    static const std::string& SessionOutput();
    static void ClearSessionOutput();

  private:
    std::string _name, _description, _output;
    int _active;
    int _size;
};

// Indentation shared by the traces of a module: two blanks per level.
class KyrDibTraIndent {
  public:
    KyrDibTraIndent() = default;
    void Indent() { ++_level; }
    void Unindent() {
        if (_level > 0) --_level;
    }
    int Level() const { return _level; }
    // The blanks of the current level, to fill a leading "%s".
    const char* Get() const;
    operator const char*() const { return Get(); }

    // The indentation the host's traces share when a module has none of its own.
    static KyrDibTraIndent& Shared();

  private:
    int _level = 0;
    mutable std::string _text;
};

// A scope over a traced function: when the channel is active it prints "<indent>> <function>" on entry and
// "<indent>< <function>" on exit, and indents the lines printed in between.
class KyrDibTraAutoInOutAndIndent {
  public:
    KyrDibTraAutoInOutAndIndent(const KyrTrace& trace, KyrDibTraIndent& indent, const char* function);
    KyrDibTraAutoInOutAndIndent(const KyrTrace& trace, const char* function)
        : KyrDibTraAutoInOutAndIndent(trace, KyrDibTraIndent::Shared(), function) {}
    ~KyrDibTraAutoInOutAndIndent();
    KyrDibTraAutoInOutAndIndent(const KyrDibTraAutoInOutAndIndent&) = delete;
    KyrDibTraAutoInOutAndIndent& operator=(const KyrDibTraAutoInOutAndIndent&) = delete;

    const char* Indentation() const { return _indent.Get(); }

  private:
    const KyrTrace& _trace;
    KyrDibTraIndent& _indent;
    std::string _function;
    bool _entered;
};
