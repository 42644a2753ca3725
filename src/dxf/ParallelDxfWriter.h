#pragma once

#include <cstddef>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/DrawingSink.h"

namespace dunmalet {

class ByteOutput;
class DxfWriter;
class FormatWorkers;
class WorkerThread;

// The drawing-exchange file written to an output with its formatting spread over the processor's
// cores: the layout's entities are kept in rounds of a bounded size; while the layout goes on with
// the next round, the last one is formatted in pieces at once and the pieces go out in order. The
// bytes are exactly those of a DxfWriter with the same prelude, and memory stays flat however
// large the drawing.
class ParallelDxfWriter : public DrawingSink {
public:
    static constexpr size_t kRoundEntities = size_t{1} << 14;

    // Whether the formatting beside the layout makes the export faster here: it does with four cores
    // or more, and on two it was slower than one writer.
    static bool PaysOff();

    // threads 0: as many as the process's cores, up to four.
    ParallelDxfWriter(std::string_view prelude, ByteOutput& out, size_t roundEntities = kRoundEntities,
                      unsigned threads = 0);
    ~ParallelDxfWriter() override;
    ParallelDxfWriter(const ParallelDxfWriter&) = delete;
    ParallelDxfWriter& operator=(const ParallelDxfWriter&) = delete;

    void AddLine(int x1, int y1, int x2, int y2) override;
    void AddLine(double x1, double y1, double x2, double y2) override;
    void AddText(int x, int y, double height, std::string_view utf8) override;
    void AddTextVertical(int x, int y, double height, std::string_view utf8) override;
    void AddTextFit(int x, int y, int width, double height, std::string_view utf8) override;
    void AddWideSegment(int x1, int y1, int x2, int y2, double width) override;
    void AddWideSegment(double x1, double y1, double x2, double y2, double width) override;
    void AddRing(int x, int y, double width, double diameter) override;
    void AddRing(double x, double y, double width, double diameter) override;

    // Writes what is left and the closing lines. False when any write to the output failed.
    bool Flush();

protected:
    void OnSheet(int, int) override {}

private:
    enum class Kind : std::uint8_t { LineI, LineD, Text, TextVertical, TextFit, SegmentI, SegmentD, RingI, RingD };
    // Where an entity of the round begins in its bytes, and the handle it takes; one for every few
    // hundred entities, so that the round can be cut into pieces.
    struct Mark {
        std::uint32_t offset;
        std::uint32_t handle;
    };
    // The round's calls of the layout, packed: each its kind, its numbers as given (ints in four
    // bytes, reals in eight) and its text after the text's length. The packing keeps the bytes that
    // pass from the layout's core to the formatting ones few. Apart on cache lines: the layout adds
    // to one round while the formatting threads read the other.
    struct alignas(64) Round {
        std::string bytes;   // sized ahead; `used` of them hold entities
        size_t used = 0;
        size_t entities = 0;
        std::vector<Mark> marks;
    };
    template <typename... T> void Keep(Kind kind, std::string_view utf8, T... values);
    static std::uint32_t HandlesOf(Kind kind);
    // Formats the entity at p and moves p past it.
    static void Replay(const char*& p, DxfWriter& w);
    // Hands the round kept so far to the formatting, once the one before it is out.
    void EndRound();
    void WaitForRound();
    // The formatting thread: takes each round handed to it.
    void Format();
    void FormatAndWrite(const Round& round);
    void Write(std::string_view bytes);

    ByteOutput& out_;
    size_t roundEntities_;
    unsigned threads_;
    Round kept_;
    std::uint32_t nextHandle_ = 1;   // of the next entity kept
    Round formatting_;                          // owned by the formatting while a round is out
    std::vector<std::unique_ptr<DxfWriter>> pieces_;
    std::unique_ptr<FormatWorkers> workers_;   // started with the first round that needs them
    bool ok_ = true;
    std::mutex mutex_;
    std::condition_variable handed_;
    bool roundOut_ = false;   // formatting_ is being formatted and written
    bool stop_ = false;
    std::exception_ptr error_;
    // Started with the writer, so that its start overlaps the layout; none: rounds are formatted inline.
    std::unique_ptr<WorkerThread> formatter_;
};

}  // namespace dunmalet
