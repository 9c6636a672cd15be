/*
 * Flush writes the gathered text and flushes stdout. Any failure is remembered, so later
 * successful flushes still return false.
 */
#include "app/StdoutText.h"

#include <cstdio>

void CStdoutText::FlushIfFull() {
    if (m_text.size() >= kFlushBytes) {
        Flush();
    }
}

bool CStdoutText::Flush() {
    if (!m_text.empty() && std::fwrite(m_text.data(), 1, m_text.size(), stdout) != m_text.size()) {
        m_bFailed = true;
    }
    m_text.clear();
    if (std::fflush(stdout) != 0) {
        m_bFailed = true;
    }
    return !m_bFailed;
}
