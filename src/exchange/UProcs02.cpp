/*
 * Opens a named shared-memory object and reads and writes the fixed exchange block at its start.
 * OpenSharedMemory returns a TSharedMemory that records how far it got, turning any system_error
 * into its error code. The TSharedBlock accessors copy fields at fixed byte offsets with memcpy.
 * Ready uses acquire and release ordering, so the other fields are written before the flag is set
 * and read only after it has been seen.
 */
#include "exchange/UProcs02.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <system_error>

static_assert(std::endian::native == std::endian::little,
              "the exchange block is little-endian and copied as it stands in memory");

// An object that opens but cannot be mapped keeps its handle without a view, as the platform's
// two steps leave it.
TSharedMemory OpenSharedMemory(bool create, std::string_view name, int32_t size) {
    TSharedMemory result;
    // ErrorCode starts as the size and keeps that value on success. A create that finds the object
    // already there sets SharedMemoryExists but still goes on to map the view.
    result.ErrorCode = size;
    try {
        if (size < 0)
            throw std::system_error(SharedMemoryInvalid, std::generic_category(),
                                    "shared memory size");
        result.Mapping =
            std::make_unique<TSharedMapping>(create, name.substr(0, 20), static_cast<size_t>(size));
        result.Handle = result.Mapping->Handle();
        if (create && !result.Mapping->Created())
            result.ErrorCode = SharedMemoryExists;
        result.Mapping->Map(static_cast<size_t>(size));
        result.View = result.Mapping->View();
    } catch (const std::system_error& error) {
        result.ErrorCode = error.code().value();
    }
    return result;
}

namespace {

// Byte layout: the window at 0, the offered intake at 4, the ready flag at 8, then seven 16-byte
// slots from 16, each holding the minimum and then the maximum as int64. The last slot ends at
// 128, the block's Size.
constexpr size_t HostWindowAt = 0;
constexpr size_t ConsumoOfrecidoAt = 4;
constexpr size_t ReadyAt = 8;
constexpr size_t LimitsAt = 16;
constexpr size_t LimitSize = 16;
constexpr size_t MaxInLimit = 8;

template <typename T> T Load(const unsigned char* at) {
    T value;
    // memcpy reads and writes at any alignment without breaking type aliasing rules.
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T> void Store(unsigned char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

size_t SlotAt(int slot) {
    if (slot < 0 || slot >= TSharedBlock::SlotCount)
        throw std::out_of_range("exchange block slot out of range");
    // Slot 6, the last, starts at 16 + 16 × 6 = 112.
    return LimitsAt + LimitSize * static_cast<size_t>(slot);
}

} // namespace

uint32_t TSharedBlock::HostWindow() const {
    return Load<uint32_t>(FBytes + HostWindowAt);
}

void TSharedBlock::SetHostWindow(uint32_t window) {
    Store(FBytes + HostWindowAt, window);
}

float TSharedBlock::ConsumoOfrecido() const {
    return Load<float>(FBytes + ConsumoOfrecidoAt);
}

void TSharedBlock::SetConsumoOfrecido(float consumo) {
    Store(FBytes + ConsumoOfrecidoAt, consumo);
}

uint8_t TSharedBlock::Ready() const {
    // The acquire load pairs with the release store in SetReady.
    return std::atomic_ref(FBytes[ReadyAt]).load(std::memory_order_acquire);
}

void TSharedBlock::SetReady(uint8_t ready) {
    std::atomic_ref(FBytes[ReadyAt]).store(ready, std::memory_order_release);
}

int64_t TSharedBlock::LimitMin(int slot) const {
    return Load<int64_t>(FBytes + SlotAt(slot));
}

void TSharedBlock::SetLimitMin(int slot, int64_t count) {
    Store(FBytes + SlotAt(slot), count);
}

int64_t TSharedBlock::LimitMax(int slot) const {
    return Load<int64_t>(FBytes + SlotAt(slot) + MaxInLimit);
}

void TSharedBlock::SetLimitMax(int slot, int64_t count) {
    Store(FBytes + SlotAt(slot) + MaxInLimit, count);
}
