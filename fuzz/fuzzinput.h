// Turning a fuzzer's bytes into the inputs of the engine: text (UTF-8, invalid bytes
// replaced as Qt does), numbers, choices and pieces.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tf::fuzz {

// Stops the run with a message when an expectation fails (a finding).
#define TF_FUZZ_EXPECT(cond)                                                                       \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            fprintf(stderr, "expectation failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);        \
            abort();                                                                               \
        }                                                                                          \
    } while (0)

class Input {
  public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    bool Flag() { return Byte() & 1; }
    int Int(int lo, int hi) { // inclusive
        const uint32_t v = uint32_t(Byte()) | uint32_t(Byte()) << 8 | uint32_t(Byte()) << 16;
        return lo + int(v % uint32_t(hi - lo + 1));
    }
    // A piece up to the next 0xFF byte (or the end).
    QByteArray Piece() {
        const size_t start = m_pos;
        while (m_pos < m_size && m_data[m_pos] != 0xFF)
            ++m_pos;
        QByteArray out(reinterpret_cast<const char*>(m_data + start), qsizetype(m_pos - start));
        if (m_pos < m_size) ++m_pos;
        return out;
    }
    QString Text() { return QString::fromUtf8(Piece()); }
    QByteArray Rest() {
        QByteArray out(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(m_size - m_pos));
        m_pos = m_size;
        return out;
    }

  private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace tf::fuzz
