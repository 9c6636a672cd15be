#pragma once

#include <cstddef>
#include <string>

// A command's output gathered in memory and written on stdout a megabyte at a time; a failed
// write is remembered, so that the run can say so at its end.
class CStdoutText {
public:
    static constexpr size_t kFlushBytes = 1 << 20;

    ~CStdoutText() { Flush(); }
    std::string& Text() { return m_text; }
    void FlushIfFull();
    // Writes what is gathered; false when any write so far failed.
    bool Flush();

private:
    std::string m_text;
    bool m_bFailed = false;
};
