// The page's part of starting the game, run before the program: the
// player's data folder in the browser's storage, the content folder as the
// working folder, and what the page's address asks for.
//
// Address options (for checking the game, as the desktop's environment):
//   input=URL   an input script, fetched (VORNELL_INPUT)
//   clock=virtual, seed=N, hz=N, fps=1   VORNELL_CLOCK, _SEED, _HZ, _FPS
//   cheats=1    the developer's file in the working folder
//   shots=URL   screenshots taken by the script are sent there (HTTP PUT)
//   args=A+B    the program's arguments (--play-level 13)
//   memory=1    the memory in use, on the console every two seconds
var pageOptions = new URLSearchParams(location.search);
if (pageOptions.has('args')) Module.arguments = pageOptions.get('args').split(' ').filter(Boolean);
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The browser's storage (IndexedDB) is the player's data folder; the game
  // keeps its saves in Vornell/ there. Read back before the game starts.
  FS.mkdir('/userdata');
  FS.mount(IDBFS, {}, '/userdata');
  ENV.XDG_DATA_HOME = '/userdata';
  addRunDependency('userdata');
  FS.syncfs(true, function (error) {
    if (error) err('FILES : the browser\'s storage could not be read: ' + error);
    removeRunDependency('userdata');
  });

  var options = pageOptions;
  var variables = { clock: 'VORNELL_CLOCK', seed: 'VORNELL_SEED', hz: 'VORNELL_HZ', fps: 'VORNELL_FPS' };
  Object.keys(variables).forEach(function (name) {
    if (options.has(name)) ENV[variables[name]] = options.get(name);
  });
  if (options.has('input')) {
    addRunDependency('input');
    fetch(options.get('input'), { cache: 'no-store' })
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.text();
      })
      .then(function (text) {
        FS.writeFile('/input.txt', text);
        ENV.VORNELL_INPUT = '/input.txt';
      })
      .catch(function (error) { err('input script ' + options.get('input') + ': ' + error); })
      .finally(function () { removeRunDependency('input'); });
  }
  if (options.has('shots')) sendShots(options.get('shots'));
  if (options.get('memory') === '1') {
    setInterval(function () {
      var megabytes = function (bytes) { return (bytes / 1048576).toFixed(1); };
      var heap = performance.memory ? performance.memory.usedJSHeapSize : 0;
      console.log('MEMORY : game ' + megabytes(HEAP8.length) + ' MB, JavaScript ' + megabytes(heap) + ' MB');
    }, 2000);
  }

  addOnPreMain(function () {
    FS.chdir('/game');
    if (options.get('cheats') === '1') FS.writeFile('cheats.txt', '');
  });
});

// The script's screenshots are written to /shots; each is sent to the
// address given and removed once it arrived.
function sendShots(address) {
  FS.mkdir('/shots');
  ENV.VORNELL_SHOTS = '/shots';
  var sending = {};
  setInterval(function () {
    FS.readdir('/shots').forEach(function (name) {
      if (name === '.' || name === '..' || sending[name]) return;
      sending[name] = true;
      var bytes = FS.readFile('/shots/' + name);
      fetch(address + '/' + encodeURIComponent(name), { method: 'PUT', body: bytes })
        .then(function () {
          FS.unlink('/shots/' + name);
          console.log('SHOT : sent ' + name);
        })
        .catch(function (error) { err('SHOT : ' + name + ' not sent: ' + error); })
        .finally(function () { delete sending[name]; });
    });
  }, 100);
}
