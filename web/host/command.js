// The command over one compiled module, as the package's entries and the
// page give it: run() and working(), over one host and its kept instance.
import { checkedArguments, checkedLine, checkedOptions } from "./checks.js";
import { hostOf } from "./host.js";
import { parseWorking } from "./records.js";
import { runResult } from "./result.js";

export { OutputTooLargeError } from "./result.js";

// The most records working() takes in one call. The working of every line
// of a big run would pass what an engine can hold as objects (100,000
// numbers into =2-36 make some 5 GB): past this, one line at a time.
export const WORKING_TEXT_LIMIT = 16 * 1024 * 1024;

const workingTooLarge = () =>
  new RangeError(
    `tarvex: the working of every line would pass ${WORKING_TEXT_LIMIT / 1048576} MiB; ` +
      "ask for one line at a time with working(args, line)",
  );

const decoder = new TextDecoder();

// The working's records, as text, up to WORKING_TEXT_LIMIT. They are
// ASCII: no character is split between two writes.
function collectingRecords() {
  let text = "";
  return {
    write(fd, memory, at, length) {
      if (fd !== 1) return length;
      if (text.length + length > WORKING_TEXT_LIMIT) throw workingTooLarge();
      text += decoder.decode(memory.subarray(at, at + length));
      return length;
    },
    terminal: false,
    text: () => text,
  };
}

// decode, when given, is run()'s decoder of whole characters (result.js),
// which reads a staging buffer that grows in place (a resizable
// ArrayBuffer) where the engine has one; TextDecoder, the decoder
// otherwise, takes no view of such a buffer.
export function commandOf(compiled, decode = undefined) {
  const host = hostOf(compiled);
  return {
    run(args, options) {
      const onWrite = checkedOptions(options);
      return runResult(host, checkedArguments(args), onWrite, decode);
    },
    // The working of result line `line` (from 0) of the command with args,
    // or null when it prints no such line; of every line when line is
    // undefined.
    working(args, line) {
      const asked = checkedLine(line);
      const words = checkedArguments(args, "working()");
      const records = collectingRecords();
      host.call(words, records, asked);
      const workings = parseWorking(records.text());
      return line === undefined ? workings : (workings[0] ?? null);
    },
  };
}
