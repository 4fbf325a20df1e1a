import { useState } from 'react';
import { PasteField } from '../controls/PasteField';
import { errorText } from '../lib/errors';
import { completeLook } from '../lib/look';
import { invokeCommand } from '../shell/bridge';
import type { Look } from '../types/config';
import './LookCodeImport.css';

export interface LookCodeImportProps {
  /** Receives a look read from a code; what happens with it is the holder's business. */
  onLook: (name: string, look: Look) => void;
}

/** A field that reads a pasted look code through the core. */
export function LookCodeImport({ onLook }: LookCodeImportProps) {
  const [code, setCode] = useState('');
  const [error, setError] = useState<string | null>(null);

  const read = async () => {
    setError(null);
    try {
      // Sent as typed: the core ignores white space itself, and an empty field gets the
      // core's own sentence for "not a look code".
      const shared = await invokeCommand('share_decode', { code });
      onLook(shared.name === '' ? 'Imported look' : shared.name, completeLook(shared.look));
      setCode('');
    } catch (e) {
      setError(errorText(e));
    }
  };

  return (
    <div className="code-import">
      <PasteField
        label="Look code"
        placeholder="BRIVEL-LOOK-…"
        value={code}
        onChange={setCode}
        icon="clipboard-paste"
        action="Import"
        onUse={() => void read()}
        onEnter={() => void read()}
      />
      {error !== null && <div className="tiny code-error">{error}</div>}
    </div>
  );
}
