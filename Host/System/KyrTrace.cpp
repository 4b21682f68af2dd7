/*
 * Prints formatted lines of active channels into a session buffer and, if the channel asks for it,
 * to a standard stream. A channel is active by its own flag or by its name being in the session's
 * set, which is checked at each print. The scope class uses a channel and an indentation together
 * to bracket a function's lines.
 */
#include "KyrTrace.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <vector>

#include "KyrHostSession.h"

namespace {
struct TraceState : KyrSessionState {
    std::set<std::string> on;
    std::string output;
};
TraceState& Traces() {
    return KyrHostSession::State<TraceState>();
}
}  // namespace

KyrTrace::KyrTrace(const char* name, const char* description, int active, const char* output, int size)
    : _name(name ? name : ""),
      _description(description ? description : ""),
      _output(output ? output : ""),
      _active(active ? 1 : 0),
      _size(size > 1 ? size : 1024) {}

int KyrTrace::IsActive() const {
    return _active || IsActive(_name.c_str());
}

int KyrTrace::TraPrint(const char* format, ...) const {
    if (!format || !IsActive()) return 0;
    std::vector<char> line(static_cast<size_t>(_size));
    va_list args;
    va_start(args, format);
    // vsnprintf writes at most size - 1 bytes and a terminator: a channel of size 8 prints
    // "abcdefghij" as "abcdefg" and answers 7. A negative result is a formatting error, and
    // nothing is printed.
    int wanted = std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    if (wanted < 0) return 0;
    std::string text(line.data());
    Traces().output += text;
    if (_output == "STDERR")
        std::fputs(text.c_str(), stderr);
    else if (_output == "STDOUT")
        std::fputs(text.c_str(), stdout);
    return static_cast<int>(text.size());
}

void KyrTrace::SetActive(const char* name, int on) {
    if (!name) return;
    if (on)
        Traces().on.insert(name);
    else
        Traces().on.erase(name);
}

int KyrTrace::IsActive(const char* name) {
    return name && Traces().on.count(name) ? 1 : 0;
}

const std::string& KyrTrace::SessionOutput() {
    return Traces().output;
}
void KyrTrace::ClearSessionOutput() {
    Traces().output.clear();
}

// Refills one buffer, so the pointer is good only until the next call on the same object.
const char* KyrDibTraIndent::Get() const {
    _text.assign(static_cast<size_t>(2 * _level), ' ');
    return _text.c_str();
}

KyrDibTraIndent& KyrDibTraIndent::Shared() {
    // One object for the whole process, so its level is shared across sessions, unlike the names
    // switched on.
    static KyrDibTraIndent shared;
    return shared;
}

KyrDibTraAutoInOutAndIndent::KyrDibTraAutoInOutAndIndent(const KyrTrace& trace, KyrDibTraIndent& indent,
                                                         const char* function)
    : _trace(trace), _indent(indent), _function(function ? function : ""), _entered(trace.IsActive() != 0) {
    if (!_entered) return;
    _trace.TraPrint("%s> %s\n", _indent.Get(), _function.c_str());
    _indent.Indent();
}

KyrDibTraAutoInOutAndIndent::~KyrDibTraAutoInOutAndIndent() {
    if (!_entered) return;
    // Unindents first, so the exit line stands at the same level as the entry line.
    _indent.Unindent();
    _trace.TraPrint("%s< %s\n", _indent.Get(), _function.c_str());
}
