// The page's inlined parts, its script and the module: deflated and held
// as base64 text, smaller than the parts themselves. Decoded by the
// browser's own decoder where it has one, else by atob and one pass over
// its characters; then inflated by the browser's inflater.
export function inflateInline(id) {
  const text = document.getElementById(id).textContent.trim();
  let bytes;
  if (Uint8Array.fromBase64) {
    bytes = Uint8Array.fromBase64(text);
  } else {
    const binary = atob(text);
    bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  }
  return new Response(
    new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw")),
  );
}
