/*
 * Puts a layer between SQLite and the system VFS that counts reads and writes and, on request,
 * fails a range of reads or kills the process at a chosen write. Opening a file wraps the system's
 * file object, and calls on the wrapper go on to that object unless a fault is due. The counters,
 * the triggers and the wrapper VFS live in one State shared by every connection in the process.
 * Arm it before opening the store, because a file already open under the system VFS bypasses it.
 */
#pragma once

#include <sqlite3.h>

#include <csignal>

// A SQLite VFS over the system's one, installed as the default VFS so a
// store opened afterwards uses it. Install(N) kills the process with SIGKILL
// just before its Nth write to any database file (the store, its WAL, a
// journal), like a kill that lands between two write calls: for forked
// children. FailReads makes reads fail the way the system VFS reports EIO.
class FaultInjectingVfs {
public:
    static void Install(long killAtWrite) {
        State& s = TheState();
        // Writes are numbered from 1, so a killAt of 0 never matches and the writes are only
        // counted. A read failure set by FailReads stays armed.
        s.killAt = killAtWrite;
        s.writes = 0;
        Register();
    }

    // Writes so far since Install.
    static long Writes() { return TheState().writes; }

    // Reads number `from` (counted from 1 since this call) to from + count - 1
    // fail with SQLITE_IOERR_CORRUPTFS, what the system VFS makes of EIO.
    static void FailReads(long from, long count) {
        State& s = TheState();
        s.reads = 0;
        // FailReads(3, 2) fails reads 3 and 4. A count of 0 makes the range empty, so reads are
        // counted and none fails.
        s.failReadsFrom = from;
        s.failReadsCount = count;
        Register();
    }

    // Reads so far since FailReads.
    static long Reads() { return TheState().reads; }

    // The system's VFS is the default again.
    static void Uninstall() {
        State& s = TheState();
        // Registering the system VFS affects later opens only. Files opened through the wrapper
        // keep its methods, so both triggers are cleared to let their calls pass.
        s.killAt = 0;
        s.failReadsCount = 0;
        if (s.real) sqlite3_vfs_register(s.real, 1);
    }

private:
    static void Register() {
        State& s = TheState();
        // The lookup below must run once only: later the default may be this wrapper itself, and
        // forwarding to it would recurse without end.
        if (s.real) {
            sqlite3_vfs_register(&s.vfs, 1);
            return;
        }
        s.real = sqlite3_vfs_find(nullptr);
        s.vfs = *s.real;
        s.vfs.zName = "fault-injecting";
        // SQLite allocates szOsFile bytes per file. The room must hold the File header and, right
        // behind it, the system VFS's own file object, which Open places there.
        s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        s.vfs.pAppData = nullptr;
        s.vfs.pNext = nullptr;
        s.vfs.xOpen = &Open;
        // Each forward passes Real() instead of the wrapper it was called with, so the system code
        // sees its own VFS object and pAppData.
        s.vfs.xDelete = [](sqlite3_vfs*, const char* n, int d) { return Real()->xDelete(Real(), n, d); };
        s.vfs.xAccess = [](sqlite3_vfs*, const char* n, int f, int* r) {
            return Real()->xAccess(Real(), n, f, r);
        };
        s.vfs.xFullPathname = [](sqlite3_vfs*, const char* n, int size, char* out) {
            return Real()->xFullPathname(Real(), n, size, out);
        };
        s.vfs.xRandomness = [](sqlite3_vfs*, int n, char* out) {
            return Real()->xRandomness(Real(), n, out);
        };
        s.vfs.xSleep = [](sqlite3_vfs*, int us) { return Real()->xSleep(Real(), us); };
        s.vfs.xCurrentTime = [](sqlite3_vfs*, double* t) { return Real()->xCurrentTime(Real(), t); };
        s.vfs.xGetLastError = [](sqlite3_vfs*, int n, char* out) {
            return Real()->xGetLastError(Real(), n, out);
        };
        s.vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) {
            return Real()->xCurrentTimeInt64(Real(), t);
        };
        sqlite3_vfs_register(&s.vfs, 1);
    }

    // The base must stay the first member: SQLite hands back a sqlite3_file pointer, which R and
    // Open cast to File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    struct State {
        sqlite3_vfs vfs{};
        sqlite3_vfs* real = nullptr;
        sqlite3_io_methods methods{};
        long writes = 0;
        long killAt = 0;
        long reads = 0;
        long failReadsFrom = 0;
        long failReadsCount = 0;
    };
    // SQLite keeps pointers to the vfs and methods held here, so the object has to stay at one
    // address for the life of the process. A forked child works on its own copy.
    static State& TheState() {
        static State state;
        return state;
    }
    static sqlite3_vfs* Real() { return TheState().real; }
    static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->real->pMethods = nullptr;
        const int rc = Real()->xOpen(Real(), name, f->real, flags, outFlags);
        // SQLite calls xClose after a failed open if pMethods is set. Mirroring the system's
        // choice closes the inner file exactly when it needs closing; the null set before xOpen
        // covers an open that fails without touching it.
        f->base.pMethods = f->real->pMethods ? &Methods() : nullptr;
        return rc;
    }

    static const sqlite3_io_methods& Methods() {
        sqlite3_io_methods& m = TheState().methods;
        // The table is filled on the first open, and a nonzero iVersion marks it as filled.
        // Version 3 announces the shared memory and fetch methods, so the system's table must have
        // them too.
        if (m.iVersion) return m;
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            State& s = TheState();
            // A failed read uses up its number as well, so with a count of 1 the retry gets the
            // next number and goes through.
            const long read = ++s.reads;
            if (read >= s.failReadsFrom && read < s.failReadsFrom + s.failReadsCount)
                return SQLITE_IOERR_CORRUPTFS;
            return R(f)->pMethods->xRead(R(f), b, n, o);
        };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            State& s = TheState();
            // The count comes before the write: with killAt 5, writes 1 to 4 have reached the file
            // and the fifth has not. SIGKILL cannot be caught, so no destructor or rollback runs.
            if (++s.writes == s.killAt) std::raise(SIGKILL);
            return R(f)->pMethods->xWrite(R(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return R(f)->pMethods->xTruncate(R(f), size);
        };
        m.xSync = [](sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return R(f)->pMethods->xFileSize(R(f), size);
        };
        m.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return R(f)->pMethods->xCheckReservedLock(R(f), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return R(f)->pMethods->xFileControl(R(f), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return R(f)->pMethods->xDeviceCharacteristics(R(f));
        };
        m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return R(f)->pMethods->xShmMap(R(f), region, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return R(f)->pMethods->xShmLock(R(f), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return R(f)->pMethods->xShmUnmap(R(f), deleteFlag);
        };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
            return R(f)->pMethods->xFetch(R(f), o, n, out);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return R(f)->pMethods->xUnfetch(R(f), o, p);
        };
        return m;
    }
};
