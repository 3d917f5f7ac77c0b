#pragma once
// The 6-byte header of a record in a record file: the record code, the nesting level and the
// payload length, each a signed 16-bit integer stored little-endian, in that order. The bytes
// are kept as they stand on disk, so a header is read and written without conversion.
#include <cstdint>

class RecordHeader {
public:
    static constexpr unsigned kSize = 6;

    int Code() const { return Field(0); }
    int Level() const { return Field(2); }
    // The payload bytes that follow; 0 or less means none.
    int Length() const { return Field(4); }

    // Each value is stored in 16 bits (its low 16 bits for a value outside -32768 to 32767).
    void Set(int code, int level, int length) {
        Store(0, code);
        Store(2, level);
        Store(4, length);
    }
    void Clear() { Set(0, 0, 0); }

    const char* Bytes() const { return reinterpret_cast<const char*>(m_bytes); }
    char* Bytes() { return reinterpret_cast<char*>(m_bytes); }

private:
    int Field(unsigned at) const {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(m_bytes[at] | m_bytes[at + 1] << 8));
    }
    void Store(unsigned at, int value) {
        m_bytes[at] = static_cast<unsigned char>(value & 0xFF);
        m_bytes[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    }

    unsigned char m_bytes[kSize] = {};
};
