// The page's core links no file system (-sFILESYSTEM=0): these stand in for
// the file calls its code makes. The scene files are there to read, out of
// the data file in memory (orvFiles, core_api.js); nothing else exists, and
// nothing can be written.
mergeInto(LibraryManager.library, {
  $orvOpen: [],  // the open files by number from 3 on: {bytes, at}

  $orvStat: function(bytes, buf) {
    for (var i = 0; i < {{{ C_STRUCTS.stat.__size__ }}}; i += 4) {{{ makeSetValue('buf', 'i', '0', 'i32') }}};
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_mode, cDefine('S_IFREG') + ' | 292', 'i32') }}};
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_nlink, '1', 'i32') }}};
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_size, 'bytes.length', 'i64') }}};
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_blksize, '4096', 'i32') }}};
    return 0;
  },

  $orvLookUp__deps: ['$orvStat'],
  $orvLookUp: function(path, buf) {
    var bytes = orvFiles[UTF8ToString(path)];
    return bytes ? orvStat(bytes, buf) : -{{{ cDefine('ENOENT') }}};
  },

  __syscall_stat64__deps: ['$orvLookUp'],
  __syscall_stat64: function(path, buf) { return orvLookUp(path, buf); },
  __syscall_lstat64__deps: ['$orvLookUp'],
  __syscall_lstat64: function(path, buf) { return orvLookUp(path, buf); },
  // The core names its files by whole paths, whatever the folder.
  __syscall_fstatat64__deps: ['$orvLookUp'],
  __syscall_fstatat64: function(dirfd, path, buf, flags) { return orvLookUp(path, buf); },
  __syscall_faccessat: function(dirfd, path, amode, flags) {
    if (!orvFiles[UTF8ToString(path)]) return -{{{ cDefine('ENOENT') }}};
    return amode & {{{ cDefine('W_OK') }}} ? -{{{ cDefine('EROFS') }}} : 0;
  },
  __syscall_open__deps: ['$orvOpen'],
  __syscall_open: function(path, flags, varargs) {
    var bytes = orvFiles[UTF8ToString(path)];
    if (!bytes) return flags & {{{ cDefine('O_CREAT') }}} ? -{{{ cDefine('EROFS') }}} : -{{{ cDefine('ENOENT') }}};
    if (flags & {{{ cDefine('O_ACCMODE') }}}) return -{{{ cDefine('EROFS') }}};
    if (flags & {{{ cDefine('O_DIRECTORY') }}}) return -{{{ cDefine('ENOTDIR') }}};
    var fd = orvOpen.indexOf(null, 3);
    if (fd < 0) fd = Math.max(orvOpen.length, 3);
    orvOpen[fd] = {bytes: bytes, at: 0};
    return fd;
  },
  __syscall_fstat64__deps: ['$orvOpen', '$orvStat'],
  __syscall_fstat64: function(fd, buf) {
    var file = orvOpen[fd];
    return file ? orvStat(file.bytes, buf) : -{{{ cDefine('EBADF') }}};
  },
  __syscall_getdents64: function(fd, dirp, count) { return -{{{ cDefine('ENOTDIR') }}}; },
  __syscall_readlink: function(path, buf, bufsize) {
    return orvFiles[UTF8ToString(path)] ? -{{{ cDefine('EINVAL') }}} : -{{{ cDefine('ENOENT') }}};
  },
  __syscall_mkdir: function(path, mode) { return -{{{ cDefine('EROFS') }}}; },
  __syscall_chmod: function(path, mode) { return -{{{ cDefine('EROFS') }}}; },
  __syscall_fchmod: function(fd, mode) { return -{{{ cDefine('EROFS') }}}; },
  __syscall_rename: function(oldPath, newPath) { return -{{{ cDefine('EROFS') }}}; },
  __syscall_unlink: function(path) { return -{{{ cDefine('EROFS') }}}; },

  fd_read__deps: ['$orvOpen'],
  fd_read: function(fd, iov, iovcnt, pnum) {
    var file = orvOpen[fd];
    if (!file) return {{{ cDefine('EBADF') }}};
    var total = 0;
    for (var i = 0; i < iovcnt; i++) {
      var at = {{{ makeGetValue('iov', 'i * 8', 'i32') }}};
      var size = {{{ makeGetValue('iov', 'i * 8 + 4', 'i32') }}};
      var part = file.bytes.subarray(file.at, file.at + size);
      HEAPU8.set(part, at);
      file.at += part.length;
      total += part.length;
      if (part.length < size) break;
    }
    {{{ makeSetValue('pnum', 0, 'total', 'i32') }}};
    return 0;
  },
  fd_close__deps: ['$orvOpen'],
  fd_close: function(fd) {
    if (!orvOpen[fd]) return fd <= 2 ? 0 : {{{ cDefine('EBADF') }}};
    orvOpen[fd] = null;
    return 0;
  },
  fd_seek: function(fd, offsetLow, offsetHigh, whence, newOffset) { return {{{ cDefine('ESPIPE') }}}; },
  fd_sync: function(fd) { return 0; },
  // The standard streams are character devices; the scene files regular files.
  fd_fdstat_get__deps: ['$orvOpen'],
  fd_fdstat_get: function(fd, pbuf) {
    var type = fd <= 2 ? 2 : orvOpen[fd] ? 4 : 0;
    if (!type) return {{{ cDefine('EBADF') }}};
    for (var i = 0; i < 24; i += 4) {{{ makeSetValue('pbuf', 'i', '0', 'i32') }}};
    {{{ makeSetValue('pbuf', 0, 'type', 'i8') }}};
    return 0;
  },
});
