/**
 * @fileoverview The names the node player calls on the core's file system:
 * kept as they are when the core's glue is minified.
 * @externs
 */
var OrvandelCoreFS = {};
OrvandelCoreFS.mkdirTree = function(path) {};
OrvandelCoreFS.chdir = function(path) {};
OrvandelCoreFS.writeFile = function(path, data) {};
OrvandelCoreFS.readFile = function(path) {};
