#pragma once
#include <QCache>
#include <utility>

namespace frame {

// Values kept by key within a limit. Every insertion is charged its cost (its bytes, or 1 where
// the limit counts entries), and the entries used least recently go until the charge is within
// the limit again; a value that costs more than the whole limit is not kept.
template <class Key, class Value>
class Cache {
public:
    explicit Cache(qsizetype limit) : kept_(limit) {}
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;

    // The value kept for key, now the one used most recently; null where none is kept. It stays
    // valid until the next insertion.
    Value* find(const Key& key) const { return kept_.object(key); }
    // Keeps value for key, in place of what was kept for it; null where it is not kept.
    Value* insert(const Key& key, Value value, qsizetype cost)
    {
        auto* kept = new Value(std::move(value));
        return kept_.insert(key, kept, cost) ? kept : nullptr;
    }
    void clear() { kept_.clear(); }
    QList<Key> keys() const { return kept_.keys(); }

private:
    QCache<Key, Value> kept_;
};

} // namespace frame
