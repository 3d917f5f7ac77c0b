// Throughput of the record file: a file of 1,000,000 scrambled records of about 100 payload
// bytes each, the size of a large worksheet's lines, written and read back, next to a memcpy of
// the same bytes. The reader should stay within a small factor of the copy and allocate nothing
// per record once its buffers have grown; the allocation counter shows that.
#include "core/BaseServices.h"
#include "core/files/RecordFile.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<long> g_allocations{0};

constexpr int kRecordCount = 1000000;

const BaseServices& Services() {
    static const BaseServices services("/opt/lumera/bin/lumacc3");
    return services;
}

String BenchPath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("lumera-bench-" + std::to_string(getpid()) + ".ac2"))
            .string();
    return String(path.c_str());
}

// The payload of a booking line: date, account, counter account, text, amount, VAT code, balance.
TaggedText LinePayload(int line) {
    TaggedText payload;
    (void)payload.SetTag(1, String("20240131"));
    (void)payload.SetTagNumber(2, 1000 + line % 9000);
    (void)payload.SetTagNumber(3, 2000 + line % 7000);
    (void)payload.SetTag(4, String("Office supplies and postage, invoice 4711"));
    (void)payload.SetTag(5, String("1234.55"));
    (void)payload.SetTag(6, String("V8"));
    (void)payload.SetTag(7, String("-98765.40"));
    return payload;
}

// Writes the whole file; its size in bytes.
long WriteFile() {
    RecordFile file(BenchPath());
    if (!file.Open(DiskFile::CreateUpdateMode, 0) || !file.WriteMarker(RecordFile::kScrambleOnCode)) return 0;
    const TaggedText payloads[] = {LinePayload(1), LinePayload(22), LinePayload(333), LinePayload(4444)};
    long bytes = RecordHeader::kSize;
    for (int i = 0; i < kRecordCount; ++i) {
        const TaggedText& payload = payloads[i % 4];
        if (!file.WriteRecord(payload, 1103)) return 0;
        bytes += RecordHeader::kSize + payload.Length();
    }
    return file.Close() ? bytes : 0;
}

void BM_WriteRecords(benchmark::State& state) {
    Services();
    long bytes = 0;
    for (auto _ : state)
        bytes = WriteFile();
    if (!bytes) state.SkipWithError("the file could not be written");
    state.SetItemsProcessed(state.iterations() * kRecordCount);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_ReadRecords(benchmark::State& state) {
    Services();
    const long bytes = WriteFile();
    long records = 0;
    long allocations = 0;
    for (auto _ : state) {
        RecordFile file(BenchPath());
        if (!file.Open(DiskFile::ReadMode, 0)) break;
        // The first record grows the buffers; from then on nothing is allocated.
        if (!file.ReadRecord()) break;
        const long before = g_allocations.load();
        long payloadBytes = 0;
        while (file.ReadRecord())
            payloadBytes += file.Payload().Length();
        allocations += g_allocations.load() - before;
        benchmark::DoNotOptimize(payloadBytes);
        records += kRecordCount;
    }
    if (records != state.iterations() * kRecordCount) state.SkipWithError("the file could not be read");
    state.SetItemsProcessed(records);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["allocations/record"] =
        static_cast<double>(allocations) / static_cast<double>(records ? records : 1);
}

// The same bytes copied in memory, whole (0) and in pieces of one record's size (1).
void BM_CopySameBytes(benchmark::State& state) {
    Services();
    (void)WriteFile();
    std::ifstream in(BenchPath().Text(), std::ios::binary);
    const std::vector<char> source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<char> target(source.size());
    const std::size_t piece = state.range(0) ? source.size() / kRecordCount : source.size();
    for (auto _ : state) {
        for (std::size_t at = 0; at < source.size(); at += piece)
            std::memcpy(target.data() + at, source.data() + at, std::min(piece, source.size() - at));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRecordCount);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(source.size()));
}

// The floor of the reading path: the file's bytes through a C stream with the same buffer size,
// without records.
void BM_StreamSameBytes(benchmark::State& state) {
    Services();
    const long bytes = WriteFile();
    std::vector<char> chunk(DiskFile::kBufferSize);
    for (auto _ : state) {
        std::FILE* stream = std::fopen(BenchPath().Text(), "rb");
        if (!stream) break;
        while (std::fread(chunk.data(), 1, chunk.size(), stream) == chunk.size())
            benchmark::ClobberMemory();
        std::fclose(stream);
    }
    state.SetItemsProcessed(state.iterations() * kRecordCount);
    state.SetBytesProcessed(state.iterations() * bytes);
}

BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopySameBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// Counts every allocation of the program, so that the reader's steady state can be checked. GCC
// takes the malloc inside operator new for a mismatch with the delete that frees it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(BenchPath().Text());
    return 0;
}
