/** A light that is on while the core sees a key held. */
export function KeyLight({ on, text }: { on: boolean; text: string }) {
  return (
    <div className={on ? 'keyseen on' : 'keyseen'}>
      <span className="keyseen-dot" aria-hidden="true" />
      <span>{text}</span>
    </div>
  );
}
