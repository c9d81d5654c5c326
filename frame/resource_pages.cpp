#include "resource_pages.h"

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

// Outside the namespace: the resources' own registration functions are global.
static void initAssetResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(pictures2x);
    Q_INIT_RESOURCE(backgrounds);
    Q_INIT_RESOURCE(backgrounds2x);
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(sounds);
}

namespace frame {

void initResources()
{
    initAssetResources();
}

#if defined(__linux__)
namespace {
struct Segment {
    quintptr address; // in: an address; out: the start of the read-only segment that holds it
    quintptr end = 0;
};

int findReadOnlySegment(dl_phdr_info* info, size_t, void* data)
{
    auto* s = static_cast<Segment*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        if (p.p_type != PT_LOAD || (p.p_flags & PF_W))
            continue;
        const quintptr start = info->dlpi_addr + p.p_vaddr;
        if (s->address >= start && s->address < start + p.p_memsz) {
            s->address = start;
            s->end = start + p.p_memsz;
            return 1;
        }
    }
    return 0;
}
} // namespace

void releaseResourcePages(const void* data, qint64 size)
{
    Segment segment{quintptr(data)};
    if (!data || size <= 0 || !dl_iterate_phdr(findReadOnlySegment, &segment))
        return;
    // Reading a page maps its neighbours too, up to the surrounding 64 KiB; those go as well,
    // as far as the read-only segment reaches (never a page the program may have written).
    const quintptr around = 64 * 1024;
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = qMax(quintptr(data) & ~(around - 1), (segment.address + page - 1) & ~(page - 1));
    const quintptr last =
        qMin((quintptr(data) + quintptr(size) + around - 1) & ~(around - 1), segment.end & ~(page - 1));
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}
#else
void releaseResourcePages(const void*, qint64)
{
}
#endif

} // namespace frame
