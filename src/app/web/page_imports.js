// The page's services as the core's module imports them (bindings.cpp). Each
// call names its page by number (orvPages, core_api.js) and hands its texts
// as UTF-8 bytes in the module's memory with their length; a text answer goes
// back the same way (orvGive).
mergeInto(LibraryManager.library, {
  orv_page_measure: function(page, text, size, fontPx, bold) {
    return orvPages[page]['measure'](orvRead(text, size), fontPx, !!bold);
  },
  orv_page_set_pref: function(page, key, keySize, value, valueSize, out) {
    return orvGive(orvPages[page]['setPref'](orvRead(key, keySize), orvRead(value, valueSize)), out);
  },
  orv_page_set_text: function(page, name, nameSize, value, valueSize, out) {
    return orvGive(orvPages[page]['setText'](orvRead(name, nameSize), orvRead(value, valueSize)), out);
  },
  orv_page_get_text: function(page, name, nameSize, out) {
    return orvGive(orvPages[page]['getText'](orvRead(name, nameSize)), out);
  },
  orv_page_open_url: function(page, url, size) {
    orvPages[page]['openUrl'](orvRead(url, size));
  },
  orv_page_share: function(page, text, size) {
    orvPages[page]['share'](orvRead(text, size));
  },
  orv_page_copy: function(page, text, size) {
    orvPages[page]['copy'](orvRead(text, size));
  },
});
